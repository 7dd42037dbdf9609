#pragma once

#include <QString>

#include <memory>

namespace api {
class VelmoranClientConfig;
} // namespace api

class ConfigurationPresenter;

// The client configuration file ("client.bin"): read once and mounted in the
// presenter's Client root, then rewritten after every change of that root.
// A file that exists but does not parse is kept beside the new one (".bad"
// suffix) and the program starts from an empty client configuration, so the
// first edit cannot silently overwrite it.
std::shared_ptr<api::VelmoranClientConfig> mountClientConfigurationFile(ConfigurationPresenter *presenter,
                                                                        const QString &path);
