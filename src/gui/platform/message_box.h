// Message boxes and the input box, with a hook through which tests see what
// was shown and give the answers a user would.
#pragma once

#include <QString>
#include <deque>
#include <string>
#include <vector>

class QWidget;

namespace grv {

enum class MessageIcon { None, Information, Exclamation, Critical };

// The title of every notice and refusal.
inline constexpr const char* ReadMe = "Read Me";

// A carriage return in text is a line break. An empty title shows the
// program's default title "GRVkit99".
void Message_Box(const QString& text, const QString& title, MessageIcon icon,
                 QWidget* parent = nullptr);

// Tells the user that a command failed for a reason other than Cancel: a
// "Read Me" box with the cause (a sentence in the roster's code page), and the
// file it concerns (a path) where the cause does not name it already.
void Report_Failure(const std::string& file, const std::string& cause, QWidget* parent);

// The answer typed, or an empty text for Cancel.
QString Input_Box(const QString& prompt, const QString& title, const QString& defaultAnswer,
                  QWidget* parent = nullptr);

enum class Reply { Yes, No };

// A question with the buttons Yes and No. No is the default button, and Esc
// and the close box answer No, so that a hasty key never says Yes.
Reply Question_Box(const QString& text, const QString& title, QWidget* parent = nullptr);

// Test hook. While active, no box is shown: message boxes are recorded, input
// boxes are recorded and answered from their queue (Cancel when it is empty),
// and questions are recorded and answered from theirs (No when it is empty).
// Texts are recorded as given (line breaks as "\r"), titles as the box shows
// them (the default title for an empty one).
struct ShownMessage
{
    QString Text;
    QString Title;
    MessageIcon Icon = MessageIcon::None;
};
struct ShownInput
{
    QString Prompt;
    QString Title;
    QString DefaultAnswer;
};
struct ShownQuestion
{
    QString Text;
    QString Title;
};
struct DialogHook
{
    static void Activate();   // start recording, clearing what was recorded
    static void Deactivate(); // back to real boxes, dropping unused answers
    static bool Active();
    static std::vector<ShownMessage> Messages;
    static std::vector<ShownInput> Inputs;
    static std::deque<QString> InputAnswers;
    static std::vector<ShownQuestion> Questions;
    static std::deque<Reply> QuestionAnswers;
};

} // namespace grv
