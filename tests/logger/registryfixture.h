#pragma once

#include "channelfixture.h"
#include "channelmanager.h"

#include <QTemporaryDir>

#include <memory>

// A real registry over the small channel database, with the few channels the logger
// tests need. Other ids the tests use (1 to 99) are unknown to it: no filter, no conversion.
class RegistryFixture
{
public:
    RegistryFixture()
        : m_registry(corvak::test::makeLoadedChannelManager(
              corvak::test::writeSmallChannelDatabase(m_dir.filePath("channels.db"))))
    {}

    ChannelManager *manager() const { return m_registry.get(); }

    // Gear: no low-pass filter of its own, no unit conversion.
    static CorvakId filteredChannel() { return CorvakId(0x01000070); }
    // Oil Pressure: bar shown as psi, no low-pass filter.
    static CorvakId convertedChannel() { return CorvakId(0x01000071); }

    // Overrides the channel's cut-off; 0 clears the override.
    void setCutoffHz(CorvakId id, double hz)
    {
        if (hz == 0)
            m_registry->clearLowpassFilterOverride(id.baseId());
        else
            m_registry->overrideLowpassFilterHz(id.baseId(), hz);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ChannelManager> m_registry;
};
