/*
 * Turns the callbacks of a protobuf MessageDifferencer into three lists of text paths. Each Report
 * method gets the chain of fields that leads to one difference, and pathText() joins it into a
 * dotted path with element indices; the compared messages themselves are not looked at. The lists
 * only grow, so a second comparison with the same reporter adds to the results of the first.
 */
#include "configdifferencereporter.h"

#include <google/protobuf/descriptor.h>

using google::protobuf::FieldDescriptor;

ConfigDifferenceReporter::~ConfigDifferenceReporter() = default;

void ConfigDifferenceReporter::ReportAdded(const google::protobuf::Message &,
                                           const google::protobuf::Message &,
                                           const std::vector<SpecificField> &fieldPath)
{
    m_addedPaths << pathText(fieldPath);
}

void ConfigDifferenceReporter::ReportDeleted(const google::protobuf::Message &,
                                             const google::protobuf::Message &,
                                             const std::vector<SpecificField> &fieldPath)
{
    m_deletedPaths << pathText(fieldPath);
}

void ConfigDifferenceReporter::ReportModified(const google::protobuf::Message &,
                                              const google::protobuf::Message &,
                                              const std::vector<SpecificField> &fieldPath)
{
    // A changed sub-message is reported through its changed leaves.
    if (!fieldPath.empty()) {
        const SpecificField &last = fieldPath.back();
        if (last.field && last.field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            return;
        // An unknown group has no descriptor, but its wire type tells that it holds further
        // fields, so it is left to its leaves as well.
        if (!last.field && last.unknown_field_type == google::protobuf::UnknownField::TYPE_GROUP)
            return;
    }
    m_modifiedPaths << pathText(fieldPath);
}

// The steps rows with index 2 and columns with index 5 give rows[2].columns[5]; an empty path
// gives an empty text.
QString ConfigDifferenceReporter::pathText(const std::vector<SpecificField> &fieldPath)
{
    QString text;
    for (size_t i = 0; i < fieldPath.size(); ++i) {
        const SpecificField &element = fieldPath[i];
        // The value of a map entry prints as the map field's element.
        if (i > 0 && element.field && element.field->name() == "value" && fieldPath[i - 1].field &&
            fieldPath[i - 1].field->is_map())
            continue;
        if (i > 0)
            text += QLatin1Char('.');
        if (element.field) {
            // Extensions stand in parentheses under their full name, so they cannot be confused
            // with a regular field of the same short name.
            if (element.field->is_extension())
                text +=
                    QLatin1Char('(') + QString::fromStdString(element.field->full_name()) + QLatin1Char(')');
            else
                text += QString::fromStdString(element.field->name());
        } else {
            // Without a descriptor there is no name to print, so the field number takes its place.
            text += QString::number(element.unknown_field_number);
        }
        // A negative index marks a step that is not an element of a repeated field.
        if (element.index >= 0)
            text += QLatin1Char('[') + QString::number(element.index) + QLatin1Char(']');
    }
    return text;
}
