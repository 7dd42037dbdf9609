/*
 * Hands the result of a protobuf comparison to its caller: the differencer drives the three Report
 * overrides, and the lists are read afterwards through the accessors. Nothing here clears the
 * lists, so separate results need separate reporters.
 */
#pragma once

#include <QStringList>

#include <google/protobuf/util/message_differencer.h>

// Collects the differences of a protobuf comparison as text paths relative to
// the compared message: columnCount, columnHeaders[3], rows[2].columns[5].
class ConfigDifferenceReporter : public google::protobuf::util::MessageDifferencer::Reporter
{
public:
    using SpecificField = google::protobuf::util::MessageDifferencer::SpecificField;

    ~ConfigDifferenceReporter() override;
    void ReportAdded(const google::protobuf::Message &message1, const google::protobuf::Message &message2,
                     const std::vector<SpecificField> &fieldPath) override;
    void ReportDeleted(const google::protobuf::Message &message1, const google::protobuf::Message &message2,
                       const std::vector<SpecificField> &fieldPath) override;
    void ReportModified(const google::protobuf::Message &message1, const google::protobuf::Message &message2,
                        const std::vector<SpecificField> &fieldPath) override;

    // Returned by value, so a list taken earlier does not follow later reports.
    QStringList modified() const { return m_modifiedPaths; }
    QStringList added() const { return m_addedPaths; }
    QStringList deleted() const { return m_deletedPaths; }

    // Needs no reporter state and can be used on a field path by itself.
    static QString pathText(const std::vector<SpecificField> &fieldPath);

private:
    // A message-typed field is not listed here, only its changed leaves.
    QStringList m_modifiedPaths;
    // Added and deleted paths are not filtered, so one can name a whole sub-message.
    QStringList m_addedPaths;
    QStringList m_deletedPaths;
};
