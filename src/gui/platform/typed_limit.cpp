#include "platform/typed_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace grv {
namespace {

// Refuses an edit of the user's that leaves the text beyond the limit unless
// it shortens it. Text set by code resets the box's modified flag and always
// passes. During validation the box already holds the new text, so the text
// before the edit is tracked here.
class TypedLengthValidator : public QValidator
{
  public:
    TypedLengthValidator(QLineEdit& box, int maxLength)
        : QValidator(&box), Box(box), Limit(maxLength), Before(box.text())
    {
        connect(&box, &QLineEdit::textChanged, this,
                [this](const QString& text) { Before = text; });
    }

    State validate(QString& input, int&) const override
    {
        if (!Box.isModified() || input.size() <= Limit || input.size() < Before.size() ||
            input == Before)
            return Acceptable;
        return Invalid;
    }

  private:
    QLineEdit& Box;
    int Limit;
    QString Before;
};

} // namespace

void Hold_Stored_Texts(QLineEdit& box)
{
    box.setMaxLength(StoredTextLength);
}

void Limit_Typed_Length(QLineEdit& box, int maxLength)
{
    Hold_Stored_Texts(box);
    box.setValidator(new TypedLengthValidator(box, maxLength));
}

} // namespace grv
