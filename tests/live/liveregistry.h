#pragma once

#include "channelfixture.h"
#include "channelmanager.h"
#include "testenvironment.h"

#include <memory>

// The registry the live-data tests share: the small channel database, written
// under the test's isolated root. Check ready().
inline std::unique_ptr<ChannelManager> makeLiveRegistry()
{
    return corvak::test::makeLoadedChannelManager(
        corvak::test::writeSmallChannelDatabase(corvak::test::isolatedRoot() + "/db/channels.db"));
}
