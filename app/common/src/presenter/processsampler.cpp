/*
 * Gives the interface its virtual destructor, so samplers can be deleted through it.
 */
#include "processsampler.h"

ProcessSampler::~ProcessSampler() = default;
