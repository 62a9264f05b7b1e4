// The text of the per-user store's file, in the INI form that QSettings
// reads. QSettings only reads the store: a change is written by the program
// itself, through its own atomic writer, because QSettings can report a
// failed write as done (leaving the file empty) or leave it pending in its
// per-process cache, where the next QSettings object waits on the store's
// lock without end.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace grv {

// A value as QSettings writes a text: escapes, quotes where a blank at
// either end or one of ";,=" needs them, a leading "@" doubled.
QByteArray Ini_Value(const QString& value);

// A group or key name as QSettings writes it ("/" as "\", other characters
// beyond letters, digits and "_-." as %XX or %UXXXX).
QByteArray Ini_Key(const QString& key);

// The text with the given keys of group set to the values given: every line
// that sets one of those keys, however it spells it, is dropped, and one line
// a key follows the group's first heading (or a new heading at the end).
// Every other byte of the text stays as it was.
QByteArray Ini_Text_With_Values(const QByteArray& text, const QString& group,
                                const std::vector<std::pair<QString, QString>>& values);

} // namespace grv
