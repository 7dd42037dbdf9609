/*
 * Finds a protobuf enum by its short name in the descriptor pool of the root's schema and lists
 * its values as rows. Setting the name or the root emits a change signal, and both signals lead to
 * resolveEnum(), the one place that changes m_enum and resets the model. Rows, display texts and
 * the conversions between number and text all read that descriptor, so they give empty results or
 * -1 while no enum is resolved.
 */
#include "configenumlistmodel.h"

#include "configroot.h"

#include <google/protobuf/descriptor.h>

ConfigEnumListModel::ConfigEnumListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigEnumListModel::nameChanged, this, &ConfigEnumListModel::resolveEnum);
    connect(this, &ConfigEnumListModel::rootChanged, this, &ConfigEnumListModel::resolveEnum);
}

ConfigEnumListModel::~ConfigEnumListModel() = default;

bool ConfigEnumListModel::set_name(QString name)
{
    if (name == m_name)
        return false;
    m_name = name;
    emit nameChanged(m_name);
    return true;
}

bool ConfigEnumListModel::set_root(ConfigRoot *root)
{
    if (root == m_root)
        return false;
    m_root = root;
    emit rootChanged(root);
    return true;
}

void ConfigEnumListModel::resolveEnum()
{
    if (m_name.isEmpty() || !m_root || !m_root->descriptor() || m_root->package().isEmpty()) {
        // Views that showed values must drop them.
        if (m_enum) {
            beginResetModel();
            m_enum = nullptr;
            endResetModel();
        }
        return;
    }
    // The pool knows types by their qualified name: package a.b and name Mode are looked up as
    // a.b.Mode.
    const std::string fullName = (m_root->package() + QLatin1Char('.') + m_name).toStdString();
    beginResetModel();
    // The pool returns null for an unknown name, which leaves the model without rows.
    m_enum = m_root->descriptor()->file()->pool()->FindEnumTypeByName(fullName);
    endResetModel();
}

int ConfigEnumListModel::rowCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    return m_enum ? m_enum->value_count() : 0;
}

QVariant ConfigEnumListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || !m_enum || index.row() >= m_enum->value_count())
        return {};
    const google::protobuf::EnumValueDescriptor *value = m_enum->value(index.row());
    if (role == NumberRole)
        return value->number();
    if (role == TextRole)
        return enumDisplayText(QString::fromStdString(value->name()));
    return {};
}

QHash<int, QByteArray> ConfigEnumListModel::roleNames() const
{
    return {{NumberRole, "number"}, {TextRole, "text"}};
}

QString ConfigEnumListModel::enumDisplayText(const QString &name)
{
    // A single character has nothing to split, and an empty name must not reach at(0) below.
    if (name.size() < 2)
        return name;
    QString text;
    text.reserve(name.size() * 2);
    text.append(name.at(0));
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const QChar before = name.at(i - 1);
        // A space goes before a capital after a non-capital, before the first digit of a number
        // and before a letter after a digit. Periodic10Hz is split at 1 and at H, while the
        // capitals of LED in SetLED3 stay together.
        if ((c.isUpper() && !before.isUpper()) || (c.isNumber() && !before.isNumber()) ||
            (c.isLetter() && before.isNumber()))
            text.append(QLatin1Char(' '));
        text.append(c);
    }
    return text;
}

QString ConfigEnumListModel::numberToText(int number)
{
    if (!m_enum)
        return {};
    const google::protobuf::EnumValueDescriptor *value = m_enum->FindValueByNumber(number);
    return value ? enumDisplayText(QString::fromStdString(value->name())) : QString();
}

int ConfigEnumListModel::textToNumber(QString text)
{
    if (!m_enum)
        return -1;
    // Undoes enumDisplayText(), which only inserts spaces: "No Gauge" becomes NoGauge again. Enum
    // names hold no spaces, so an undivided name is found too.
    text.remove(QLatin1Char(' '));
    const google::protobuf::EnumValueDescriptor *value = m_enum->FindValueByName(text.toStdString());
    return value ? value->number() : -1;
}

ConfigRoot *ConfigEnumListModel::root() const
{
    return m_root;
}
