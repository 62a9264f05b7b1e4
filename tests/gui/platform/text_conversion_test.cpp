/*
 * Checks the conversions between std::string and QString. Plain text maps each byte to one
 * character of a single-byte code page, with '?' for characters the page cannot hold. Paths go
 * through UTF-8 both ways. Messages are read as UTF-8, else through the code page.
 */
#include "platform/text_conversion.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(TextConversion, EveryByteSurvivesARoundTripAsOneCharacter)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString text = To_QString(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(From_QString(text), all);
    // No byte may map to a surrogate half, which could not stand as a character alone.
    for (int b = 0; b < 256; ++b)
        EXPECT_FALSE(text.at(b).isSurrogate()) << b;
}

struct KnownMapping
{
    unsigned char Byte;
    char16_t Character;
};

TEST(TextConversion, KnownMappingsBothWays)
{
    // In these cases bytes below 0x80 and from 0xA0 keep their value as a code point. Between
    // those ranges most bytes map elsewhere, such as 0x80 to U+20AC, while 0x81, 0x8D, 0x8F, 0x90
    // and 0x9D keep theirs.
    const KnownMapping cases[] = {
        {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x92, 0x2019},
        {0x9A, 0x0161}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xDF, 0x00DF},
        {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const KnownMapping& c : cases) {
        const std::string byte(1, static_cast<char>(c.Byte));
        EXPECT_EQ(To_QString(byte), QString(QChar(c.Character))) << int(c.Byte);
        EXPECT_EQ(From_QString(QString(QChar(c.Character))), byte) << int(c.Byte);
    }
}

TEST(TextConversion, CharactersTheCodePageCannotHoldBecomeQuestionMarks)
{
    struct Case
    {
        QString Text;
        std::string Bytes;
    };
    // U+0080 and U+009F fail because their bytes hold other characters. A character outside the
    // BMP, two UTF-16 units, gives a single '?'.
    const Case cases[] = {
        {QString(QChar(0x0100)), "?"},                        // Latin A with macron
        {QString(QChar(0x0080)), "?"},                        // a control the euro sign displaced
        {QString(QChar(0x009F)), "?"},                        // likewise, under Y-diaeresis
        {QStringLiteral("Ann\u4E2D"), "Ann?"},                // CJK
        {QString::fromUcs4(U"a\U0001F3C8b", 3), "a?b"},       // one character outside the BMP
        {QString(QChar(0xD800)) + QStringLiteral("x"), "?x"}, // a lone surrogate
        {QStringLiteral("\u20AC5"), "\x80"
                                    "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(From_QString(c.Text), c.Bytes) << c.Text.toStdString();
}

TEST(TextConversion, PathsAreUtf8AndNeverTheCodePage)
{
    const std::string path = "/home/ann/R\xC3\xB8ster/\xC3\xA9t\xC3\xA9.grv"; // Røster/été.grv
    const QString text = Path_To_QString(path);
    EXPECT_EQ(text, QStringLiteral("/home/ann/R\u00F8ster/\u00E9t\u00E9.grv"));
    EXPECT_EQ(Path_From_QString(text), path);
    EXPECT_EQ(Path_From_QString(QStringLiteral("/tmp/\u4E2D.nes")), "/tmp/\xE4\xB8\xAD.nes");
}

// The second message is not valid UTF-8, since 0xE9 needs continuation bytes and a space follows,
// so it is read through the code page.
TEST(TextConversion, MessagesReadAsUtf8OrElseTheCodePage)
{
    // a path of our own
    EXPECT_EQ(Message_To_QString("The file /tmp/\xC3\xA9t\xC3\xA9.grv is read-only."),
              QStringLiteral("The file /tmp/\u00E9t\u00E9.grv is read-only."));
    // a player's name from the roster, in the code page
    EXPECT_EQ(Message_To_QString("Jos\xE9 SMITH (BUF) does not fit."),
              QStringLiteral("Jos\u00E9 SMITH (BUF) does not fit."));
    EXPECT_EQ(Message_To_QString("plain"), QStringLiteral("plain"));
    EXPECT_EQ(Message_To_QString(""), QString());
}

} // namespace
} // namespace grv
