/*
 * Shows message, input and question dialogs. While DialogHook is active, it instead records each
 * request in static lists and answers from queued replies, showing nothing. Activate clears the
 * recorded requests and Deactivate clears the unused answers, so answers queued before Activate
 * survive it and the records stay readable after Deactivate. Every dialog shows its text as plain
 * text, with carriage returns turned into line breaks, and an empty title becomes DefaultTitle.
 */
#include "platform/message_box.h"

#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace grv {

std::vector<ShownMessage> DialogHook::Messages;
std::vector<ShownInput> DialogHook::Inputs;
std::deque<QString> DialogHook::InputAnswers;
std::vector<ShownQuestion> DialogHook::Questions;
std::deque<Reply> DialogHook::QuestionAnswers;

namespace {

// This flag is file-local, so only Activate and Deactivate switch the hook on and off.
bool HookActive = false;

const QString DefaultTitle = QStringLiteral("GRVkit99");

QString Shown_Title(const QString& title)
{
    return title.isEmpty() ? DefaultTitle : title;
}

// The model separates lines with a single carriage return.
QString Display_Text(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pair is replaced first so that "\r\n" becomes one line break, not two.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon Qt_Icon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    // MessageIcon::None, and any value outside the enum, shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void DialogHook::Activate()
{
    HookActive = true;
    Messages.clear();
    Inputs.clear();
    Questions.clear();
}

void DialogHook::Deactivate()
{
    HookActive = false;
    InputAnswers.clear();
    QuestionAnswers.clear();
}

bool DialogHook::Active()
{
    return HookActive;
}

void Message_Box(const QString& text, const QString& title, MessageIcon icon, QWidget* parent)
{
    if (HookActive) {
        // The raw text is recorded, before line-break conversion, together with the defaulted
        // title.
        DialogHook::Messages.push_back({text, Shown_Title(title), icon});
        return;
    }
    QMessageBox box(Qt_Icon(icon), Shown_Title(title), Display_Text(text), QMessageBox::Ok, parent);
    // File names and team names may hold "<" or "&"; show them as they are.
    box.setTextFormat(Qt::PlainText);
    Show_Modal(box);
}

void Report_Failure(const std::string& file, const std::string& cause, QWidget* parent)
{
    // Most causes are sentences that name the file already.
    QString text = Message_To_QString(cause);
    // The file name is added only when the cause does not already contain it; an empty file name
    // adds nothing.
    if (!file.empty() && cause.find(file) == std::string::npos)
        text = QString("A problem with the file %1:\r%2").arg(Path_To_QString(file), text);
    Message_Box(text, ReadMe, MessageIcon::Information, parent);
}

QString Input_Box(const QString& prompt, const QString& title, const QString& defaultAnswer,
                  QWidget* parent)
{
    if (HookActive) {
        DialogHook::Inputs.push_back({prompt, Shown_Title(title), defaultAnswer});
        // With no answer queued, the hooked box returns an empty string, the same as cancelling
        // the real dialog.
        if (DialogHook::InputAnswers.empty())
            return QString();
        QString answer = DialogHook::InputAnswers.front();
        DialogHook::InputAnswers.pop_front();
        return answer;
    }
    QInputDialog box(parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(Shown_Title(title));
    box.setLabelText(Display_Text(prompt));
    // Every label of the dialog, the prompt included, shows its text as plain text.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    box.setTextValue(defaultAnswer);
    Show_Modal(box);
    // A cancelled dialog returns an empty string, which cannot be told apart from an accepted
    // empty entry.
    return box.result() == QDialog::Accepted ? box.textValue() : QString();
}

Reply Question_Box(const QString& text, const QString& title, QWidget* parent)
{
    if (HookActive) {
        DialogHook::Questions.push_back({text, Shown_Title(title)});
        // With no answer queued, the hooked box answers No, the same as the real box's default.
        if (DialogHook::QuestionAnswers.empty())
            return Reply::No;
        const Reply answer = DialogHook::QuestionAnswers.front();
        DialogHook::QuestionAnswers.pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::Question, Shown_Title(title), Display_Text(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // No is both the default and the Escape button, so pressing Enter or Escape answers No.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    Show_Modal(box);
    // Only a click on Yes returns Yes; closing the box any other way gives No.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Reply::Yes : Reply::No;
}

} // namespace grv
