#pragma once

#include "processsampler.h"

// Process figures from getrusage and /proc/self/status. The working set is
// the resident set (VmRSS). Linux has no page-file usage; the closest figure
// is the private writable memory the process has committed, VmData (heap,
// anonymous mappings and data segments).
class LinuxProcessSampler : public ProcessSampler
{
public:
    Times times() override;
    bool memory(Memory &memory) override;
};
