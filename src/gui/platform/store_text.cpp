/*
 * Reads and rewrites the store's INI text at the byte level, parsing it the way QSettings does.
 * Next_Line splits the text into logical lines. Entries turns those lines into headings and
 * settings, each with its full decoded key. Ini_Text_With_Values walks the entries: it drops each
 * line that sets a changed key, puts the new lines after the group's first heading and copies
 * every other byte through. Ini_Key and Ini_Value encode names and values as QSettings writes
 * them, so the new lines read back as the values given.
 */
#include "platform/store_text.h"

#include <QByteArrayView>
#include <QStringView>

namespace grv {
namespace {

bool Is_Break(char c)
{
    return c == '\n' || c == '\r';
}

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t' || Is_Break(c);
}

bool Is_Hex_Digit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One line as QSettings' reader takes it: [Start, End), with the place of its
// first "=" outside quotes, or -1.
struct Line
{
    qsizetype Start = 0;
    qsizetype End = 0;
    qsizetype Equals = -1;
};

// The next line from pos on, past blanks, line breaks and comment lines (";"
// first). A line ends before a line break or a ";" outside quotes; a
// backslash takes the character after it, a line break too, into the line.
bool Next_Line(QByteArrayView data, qsizetype& pos, Line& line)
{
    const qsizetype size = data.size();
    // Leading blanks and empty lines are skipped, so Start is the line's first visible character.
    qsizetype start = pos;
    while (start < size && Is_Blank(data[start]))
        ++start;
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1;
        } else if (Is_Break(ch)) {
            if (!inQuotes) {
                // The break stays out of the line for the next call to skip; inside quotes a break
                // belongs to the line.
                --i;
                break;
            }
        } else if (ch == '\\') {
            // A backslash keeps the next character, and a CR LF or LF CR pair after it counts as
            // one, so an escaped break continues the line.
            if (i < size) {
                const char next = data[i++];
                if (i < size &&
                    ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            // A ';' as the first character makes a comment line, which is skipped along with the
            // blanks and breaks after it; the line then starts again from there.
            if (i == start + 1) {
                while (i < size && !Is_Break(data[i]))
                    ++i;
                while (i < size && Is_Blank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = {start, i, equals};
    // False when nothing but blanks and comment lines remained, which ends the caller's loop.
    return i > start;
}

// A group or key name as QSettings reads it: "\" stands for "/", %XX and
// %UXXXX for the character of that code.
QString Unescaped_Key(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A '%' at the end, or without enough hex digits after it, stays a literal '%' and
        // decoding goes on after it.
        if (ch != u'%' || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype digits = 2;
        qsizetype first = i + 1;
        // "%U" takes four hex digits and a plain '%' two: "%41" gives 'A', "%U00E9" gives 'é'.
        if (decoded[first] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = first + digits <= size;
        ushort code = 0;
        if (ok)
            code = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// A heading gives the prefix of the keys below it ("group/", or nothing for
// the general group); a setting its whole key.
struct Entry
{
    bool Heading = false;
    QString Key;
    Line Where;
};

std::vector<Entry> Entries(QByteArrayView data)
{
    std::vector<Entry> entries;
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QString prefix;
    Line line;
    while (Next_Line(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.Start, line.End - line.Start);
        if (text.startsWith('[')) {
            // A heading with no ']' runs to the end of its line.
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            const QByteArrayView name = text.first(close).sliced(1).trimmed();
            // "General" in any case is the general group with no prefix; "%General" names a group
            // that is literally called "General".
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                prefix.clear();
            } else {
                prefix = name.compare("%general", Qt::CaseInsensitive) == 0
                             ? QString::fromLatin1(name.sliced(1))
                             : Unescaped_Key(name);
                prefix += u'/';
            }
            entries.push_back({true, prefix, line});
        } else if (line.Equals >= 0) {
            const QByteArrayView key = data.sliced(line.Start, line.Equals - line.Start).trimmed();
            entries.push_back({false, prefix + Unescaped_Key(key), line});
        }
    }
    return entries;
}

// Where the line break after pos ends (the text's end when there is none).
qsizetype After_Line_Break(QByteArrayView data, qsizetype pos)
{
    while (pos < data.size() && !Is_Break(data[pos]))
        ++pos;
    if (pos < data.size())
        pos += data[pos] == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n' ? 2 : 1;
    return pos;
}

} // namespace

QByteArray Ini_Value(const QString& value)
{
    // A leading '@' is doubled: "@x" is written "@@x".
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray result;
    bool quote = false;
    // After a numeric escape a hex digit would read as part of it.
    bool escapeHexDigit = false;
    QString plain; // characters taken as they are, in UTF-8
    const auto flush = [&] {
        result += plain.toUtf8();
        plain.clear();
    };
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            quote = true;
        // A hex digit right after a numeric escape is escaped too, and so is each one after it:
        // 0x01 followed by "a" becomes "\x1\x61".
        if (escapeHexDigit && Is_Hex_Digit(ch)) {
            flush();
            result += "\\x" + QByteArray::number(int(ch), 16);
            continue;
        }
        escapeHexDigit = false;
        const char* escape = nullptr;
        switch (ch) {
        case '\0':
            escape = "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            escape = "\\a";
            break;
        case '\b':
            escape = "\\b";
            break;
        case '\f':
            escape = "\\f";
            break;
        case '\n':
            escape = "\\n";
            break;
        case '\r':
            escape = "\\r";
            break;
        case '\t':
            escape = "\\t";
            break;
        case '\v':
            escape = "\\v";
            break;
        case '"':
            escape = "\\\"";
            break;
        case '\\':
            escape = "\\\\";
            break;
        default:
            break;
        }
        if (escape != nullptr) {
            flush();
            result += escape;
        } else if (ch <= 0x1F) {
            flush();
            result += "\\x" + QByteArray::number(int(ch), 16);
            escapeHexDigit = true;
        } else {
            plain += qch;
        }
    }
    flush();
    // Quotes go round the whole value when a ';', ',' or '=' appeared anywhere in it, or when the
    // encoded text starts or ends with a space.
    if (quote || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

QByteArray Ini_Key(const QString& key)
{
    QByteArray result;
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            result += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            // Latin-1 characters take two uppercase digits ('é' as "%E9"); other units take %U and
            // four. A character outside the basic plane is written as two such units, one per
            // surrogate.
            result += '%' + QByteArray::number(int(ch), 16).rightJustified(2, '0').toUpper();
        } else {
            result += "%U" + QByteArray::number(int(ch), 16).rightJustified(4, '0').toUpper();
        }
    }
    return result;
}

QByteArray Ini_Text_With_Values(const QByteArray& text, const QString& group,
                                const std::vector<std::pair<QString, QString>>& values)
{
    // Entry keys carry their group's prefix, so changed keys are matched as "group/key"; an empty
    // group matches general keys, which have no prefix.
    const QString prefix = group.isEmpty() ? QString() : group + u'/';
    QByteArray lines;
    for (const auto& [key, value] : values)
        lines += Ini_Key(key) + '=' + Ini_Value(value) + '\n';
    const auto isChanged = [&](const QString& key) {
        for (const auto& value : values)
            if (key == prefix + value.first)
                return true;
        return false;
    };

    QByteArray result;
    result.reserve(text.size() + lines.size());
    qsizetype copied = 0; // text before this is done with
    bool placed = false;
    for (const Entry& entry : Entries(text)) {
        // Only the group's first heading receives the new lines. A changed key set under a later
        // repeat of that heading is still dropped.
        if (entry.Heading && !placed && entry.Key == prefix) {
            const qsizetype at = After_Line_Break(text, entry.Where.End);
            result += QByteArrayView(text).sliced(copied, at - copied);
            // A heading that ends the text without a break gets one, so the new lines start on a
            // line of their own.
            if (at == text.size() && !Is_Break(text[at - 1]))
                result += '\n';
            result += lines;
            copied = at;
            placed = true;
        } else if (!entry.Heading && isChanged(entry.Key)) {
            // The setting goes with its line break; a comment after it stays.
            result += QByteArrayView(text).sliced(copied, entry.Where.Start - copied);
            qsizetype end = entry.Where.End;
            if (end < text.size() && Is_Break(text[end]))
                end = After_Line_Break(text, end);
            // Entries come in text order, so copied only moves forward, past each dropped line.
            copied = end;
        }
    }
    result += QByteArrayView(text).sliced(copied);
    // When the group has no heading, one is added at the end after a blank line, and a final break
    // is added first if missing: "a=1" with group "x" gives "a=1\n\n[x]\n" and then the lines. An
    // empty text gets only the heading and the lines.
    if (!placed) {
        if (!result.isEmpty()) {
            if (!Is_Break(result.back()))
                result += '\n';
            result += '\n';
        }
        result += '[' + (group.isEmpty() ? QByteArray("General") : Ini_Key(group)) + "]\n" + lines;
    }
    return result;
}

} // namespace grv
