#pragma once

#include <QString>

// Checks for names and paths that come from outside (a device, QML) before
// they reach the file system.

// A name that can only name a file directly inside a folder: not empty, not
// "." or "..", without a separator or a NUL character.
bool isPlainFileName(const QString &name);

// Whether the path lies inside root once symbolic links are resolved: an
// existing path (or link) by its own canonical form, a path that does not
// exist yet by its folder's.
bool liesInside(const QString &path, const QString &root);
