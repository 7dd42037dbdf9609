#pragma once

#include "configroot.h"

#include <QPointer>
#include <QString>

// The slots through which a configuration model follows the path signals of
// its root; a null slot leaves that signal unconnected. Models derive from
// different Qt bases, so they share this rather than a base class.
template <typename Model> struct ConfigRootHandlers
{
    // Resolves the model's path in the root's message; also runs on every
    // change of the mounted message.
    void (Model::*resolve)() = nullptr;
    void (Model::*beginInsertRows)(QString path, int first, int last) = nullptr;
    void (Model::*endInsertRows)(QString path) = nullptr;
    void (Model::*beginRemoveRows)(QString path, int first, int last) = nullptr;
    void (Model::*endRemoveRows)(QString path) = nullptr;
    void (Model::*dataChanged)(QString path) = nullptr;

    // Moves model from the root it follows (current) to root, announces the
    // new root and resolves; nothing happens when root already is current.
    void setRoot(Model *model, QPointer<ConfigRoot> &current, ConfigRoot *root) const
    {
        if (root == current)
            return;
        if (current)
            QObject::disconnect(current, nullptr, model, nullptr);
        current = root;
        if (root) {
            QObject::connect(root, &ConfigRoot::messageChanged, model, resolve);
            connectIfSet(root, &ConfigRoot::beginInsertRows, model, beginInsertRows);
            connectIfSet(root, &ConfigRoot::endInsertRows, model, endInsertRows);
            connectIfSet(root, &ConfigRoot::beginRemoveRows, model, beginRemoveRows);
            connectIfSet(root, &ConfigRoot::endRemoveRows, model, endRemoveRows);
            connectIfSet(root, &ConfigRoot::dataChanged, model, dataChanged);
        }
        emit model->rootChanged(root);
        (model->*resolve)();
    }

private:
    template <typename Signal, typename Slot>
    static void connectIfSet(ConfigRoot *root, Signal signal, Model *model, Slot slot)
    {
        if (slot)
            QObject::connect(root, signal, model, slot);
    }
};
