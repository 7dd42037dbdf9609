/*
 * Keeps one root message under shared ownership and places announced paths against model paths.
 * Mounting and clearing change the pointer before messageChanged goes out, so receivers resolve
 * against the new state.
 */
#include "configroot.h"

#include <google/protobuf/message.h>

ConfigRoot::ConfigRoot(ConfigurationPresenter::ConfigType type, QString package,
                       const google::protobuf::EnumDescriptor *anchor, QObject *parent)
    : QObject(parent), m_package(std::move(package)), m_anchor(anchor), m_type(type)
{}

ConfigRoot::~ConfigRoot() = default;

google::protobuf::Message *ConfigRoot::mutableMessage() const
{
    // The assertion is absent from release builds, where an unmounted root yields null.
    Q_ASSERT_X(m_message, "ConfigRoot::mutableMessage", "m_message");
    return m_message.get();
}

void ConfigRoot::setMessage(std::shared_ptr<google::protobuf::Message> message)
{
    m_message = std::move(message);
    emit messageChanged();
}

void ConfigRoot::clear()
{
    m_message.reset();
    emit messageChanged();
}

PathRelation ConfigRoot::relationOf(const QString &announcedPath, const QString &modelPath) const
{
    // Both paths are resolved first, so a negative index and the plain index of the same element
    // compare as equal.
    return comparePaths(resolveAllIndices(m_message.get(), announcedPath),
                        resolveAllIndices(m_message.get(), modelPath));
}
