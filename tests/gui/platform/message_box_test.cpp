/*
 * Checks Message_Box, Input_Box and Question_Box in two modes. With DialogHook active, each call
 * is recorded in Messages, Inputs or Questions and answered from the InputAnswers or
 * QuestionAnswers queue, with no dialog shown. Otherwise a real QMessageBox or QInputDialog is
 * shown through Show_Modal, and a queued ModalHook handler inspects it and answers as a user
 * would. The PlatformTest fixture resets every hook before and after each test.
 */
#include "platform/message_box.h"

#include "platform_test.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace grv {
namespace {

using MessageBoxTest = PlatformTest;

TEST_F(MessageBoxTest, HookRecordsTextAsGivenAndTitleAsShown)
{
    DialogHook::Activate();
    Message_Box(QStringLiteral("First line\rsecond line"), QStringLiteral("Read Me"),
                MessageIcon::Information);
    Message_Box(QStringLiteral("ERROR: x"), QString(), MessageIcon::None);
    ASSERT_EQ(DialogHook::Messages.size(), 2u);
    // The hook records the text as passed, carriage return kept, unlike the real box, which
    // converts it.
    EXPECT_EQ(DialogHook::Messages[0].Text, QStringLiteral("First line\rsecond line"));
    EXPECT_EQ(DialogHook::Messages[0].Title, QStringLiteral("Read Me"));
    EXPECT_EQ(DialogHook::Messages[0].Icon, MessageIcon::Information);
    // An empty title is recorded as the name the real box would show.
    EXPECT_EQ(DialogHook::Messages[1].Title, QStringLiteral("GRVkit99"));
    EXPECT_EQ(DialogHook::Messages[1].Icon, MessageIcon::None);
    // Hooked calls show no dialog, so they take no modal handler.
    EXPECT_TRUE(ModalHook::Handlers.empty());
}

TEST_F(MessageBoxTest, HookAnswersInputBoxesInOrderThenCancels)
{
    DialogHook::Activate();
    // Answers are taken front first, and an empty answer reads as Cancel. Once the queue is empty,
    // every further input box answers empty too.
    DialogHook::InputAnswers = {QStringLiteral("12"), QString()};
    EXPECT_EQ(Input_Box(QStringLiteral("Number?"), QStringLiteral("Roster"), QStringLiteral("7")),
              QStringLiteral("12"));
    EXPECT_EQ(Input_Box(QStringLiteral("Again?"), QString(), QString()), QString());
    EXPECT_EQ(Input_Box(QStringLiteral("Queue empty"), QString(), QStringLiteral("d")), QString());
    ASSERT_EQ(DialogHook::Inputs.size(), 3u);
    EXPECT_EQ(DialogHook::Inputs[0].Prompt, QStringLiteral("Number?"));
    EXPECT_EQ(DialogHook::Inputs[0].Title, QStringLiteral("Roster"));
    EXPECT_EQ(DialogHook::Inputs[0].DefaultAnswer, QStringLiteral("7"));
    EXPECT_EQ(DialogHook::Inputs[1].Title, QStringLiteral("GRVkit99"));
    EXPECT_TRUE(DialogHook::Messages.empty());
}

TEST_F(MessageBoxTest, ActivateClearsRecordsAndDeactivateDropsUnusedAnswers)
{
    DialogHook::Activate();
    EXPECT_TRUE(DialogHook::Active());
    Message_Box(QStringLiteral("old"), QString(), MessageIcon::None);
    Input_Box(QStringLiteral("old"), QString(), QString());
    DialogHook::Activate();
    EXPECT_TRUE(DialogHook::Messages.empty());
    EXPECT_TRUE(DialogHook::Inputs.empty());

    // Answers queued but never asked for must not survive Deactivate into a later activation.
    DialogHook::InputAnswers.push_back(QStringLiteral("left over"));
    DialogHook::QuestionAnswers.push_back(Reply::Yes);
    DialogHook::Deactivate();
    EXPECT_FALSE(DialogHook::Active());
    EXPECT_TRUE(DialogHook::InputAnswers.empty());
    EXPECT_TRUE(DialogHook::QuestionAnswers.empty());

    DialogHook::Activate();
    Question_Box(QStringLiteral("old"), QString());
    DialogHook::Activate();
    EXPECT_TRUE(DialogHook::Questions.empty());
}

TEST_F(MessageBoxTest, HookAnswersQuestionsInOrderThenNo)
{
    DialogHook::Activate();
    // Three queued replies are used in order; the fourth question finds the queue empty and gets
    // No.
    DialogHook::QuestionAnswers = {Reply::Yes, Reply::No, Reply::Yes};
    EXPECT_EQ(
        Question_Box(QStringLiteral("Replace a?\rIt is not ours."), QStringLiteral("Read Me")),
        Reply::Yes);
    EXPECT_EQ(Question_Box(QStringLiteral("Replace b?"), QString()), Reply::No);
    EXPECT_EQ(Question_Box(QStringLiteral("Replace c?"), QString()), Reply::Yes);
    EXPECT_EQ(Question_Box(QStringLiteral("Queue empty"), QString()), Reply::No);
    ASSERT_EQ(DialogHook::Questions.size(), 4u);
    EXPECT_EQ(DialogHook::Questions[0].Text, QStringLiteral("Replace a?\rIt is not ours."));
    EXPECT_EQ(DialogHook::Questions[0].Title, QStringLiteral("Read Me"));
    EXPECT_EQ(DialogHook::Questions[1].Title, QStringLiteral("GRVkit99"));
    EXPECT_TRUE(DialogHook::Messages.empty());
    EXPECT_TRUE(DialogHook::Inputs.empty());
}

TEST_F(MessageBoxTest, RealQuestionBoxAnswersYesOnlyForYes)
{
    struct Case
    {
        const char* Name;
        std::function<void(QMessageBox&)> User;
        Reply Expected;
    };
    // Only clicking Yes yields Yes. No, Escape, and a handler that leaves the box open, which
    // Show_Modal then closes with its close box, all yield No.
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, Reply::Yes},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, Reply::No},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Reply::No},
        {"close box", [](QMessageBox&) {}, Reply::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        // The handler is queued before the call and taken by the box that Question_Box shows; seen
        // proves it ran.
        ModalHook::Handlers.push_back([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Read Me"));
            // The carriage return becomes a line feed, and with plain text format the angle
            // brackets and ampersand show literally.
            EXPECT_EQ(box->text(), QStringLiteral("Replace <a & b>?\nNext line"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            ASSERT_EQ(box->buttons().size(), 2);
            ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
            ASSERT_NE(box->button(QMessageBox::No), nullptr);
            // No is the default button, so pressing Enter alone answers No.
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            c.User(*box);
        });
        EXPECT_EQ(
            Question_Box(QStringLiteral("Replace <a & b>?\rNext line"), QStringLiteral("Read Me")),
            c.Expected);
        EXPECT_TRUE(seen);
    }
}

TEST_F(MessageBoxTest, RealBoxShowsTheTextWithLineBreaksAndOnlyAnOkButton)
{
    struct Case
    {
        MessageIcon Icon;
        QMessageBox::Icon Shown;
    };
    // Each MessageIcon maps to the QMessageBox icon beside it; Exclamation shows as Warning.
    const Case cases[] = {
        {MessageIcon::None, QMessageBox::NoIcon},
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::Critical, QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        bool seen = false;
        ModalHook::Handlers.push_back([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->icon(), c.Shown);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Uh <b>Oh!</b>"));
            // A lone carriage return and a carriage-return line-feed pair each become one line
            // feed.
            EXPECT_EQ(box->text(), QStringLiteral("a <file> & more\nnext line\nlast"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
            box->buttons().front()->click();
        });
        Message_Box(QStringLiteral("a <file> & more\rnext line\r\nlast"),
                    QStringLiteral("Uh <b>Oh!</b>"), c.Icon);
        EXPECT_TRUE(seen);
    }
}

TEST_F(MessageBoxTest, RealBoxWithoutTitleShowsTheProgramsName)
{
    QString title;
    // The handler only reads the title and leaves the box open for Show_Modal to close.
    ModalHook::Handlers.push_back([&](QDialog& dialog) { title = dialog.windowTitle(); });
    Message_Box(QStringLiteral("ERROR: "), QString(), MessageIcon::None);
    EXPECT_EQ(title, QStringLiteral("GRVkit99"));
}

TEST_F(MessageBoxTest, RealInputBoxAnswersTheTypedTextOrEmptyForCancel)
{
    ModalHook::Handlers.push_back([](QDialog& dialog) {
        auto* box = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Jersey"));
        EXPECT_EQ(box->labelText(), QStringLiteral("Type a number\n(0 to 99)"));
        // The default answer "07" is preset in the field. The typed "23" is returned because the
        // dialog is accepted.
        EXPECT_EQ(box->textValue(), QStringLiteral("07"));
        box->setTextValue(QStringLiteral("23"));
        box->accept();
    });
    EXPECT_EQ(Input_Box(QStringLiteral("Type a number\r(0 to 99)"), QStringLiteral("Jersey"),
                        QStringLiteral("07")),
              QStringLiteral("23"));

    // Typed, then closed with the close box: Cancel.
    ModalHook::Handlers.push_back([](QDialog& dialog) {
        // The handler types but neither accepts nor rejects, so Show_Modal closes the dialog and
        // the typed text is dropped.
        qobject_cast<QInputDialog*>(&dialog)->setTextValue(QStringLiteral("23"));
    });
    EXPECT_EQ(Input_Box(QStringLiteral("p"), QString(), QStringLiteral("07")), QString());

    ModalHook::Handlers.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("GRVkit99"));
        // An explicit reject gives the same empty result as the close box.
        dialog.reject();
    });
    EXPECT_EQ(Input_Box(QStringLiteral("p"), QString(), QStringLiteral("07")), QString());
}

} // namespace
} // namespace grv
