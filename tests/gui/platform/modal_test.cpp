/*
 * Checks Show_Modal. When ModalHook has handlers, it shows the dialog modal and hands it to the
 * first handler, which leaves the queue. If that handler leaves the dialog open, Show_Modal closes
 * it with its close box. With no handlers, the dialog runs its own modal loop.
 */
#include "platform/modal.h"

#include "platform_test.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace grv {
namespace {

using ModalTest = PlatformTest;

// Counts the ways the dialog was closed.
class ProbeDialog : public QDialog
{
  public:
    int CloseEvents = 0;
    int Rejects = 0;
    int Accepts = 0;
    void reject() override
    {
        ++Rejects;
        QDialog::reject();
    }
    void accept() override
    {
        ++Accepts;
        QDialog::accept();
    }

  protected:
    // Counted apart from reject, so a test can tell a close-box closing, which runs both, from a
    // direct reject.
    void closeEvent(QCloseEvent* event) override
    {
        ++CloseEvents;
        QDialog::closeEvent(event);
    }
};

TEST_F(ModalTest, HandlerRunsOnTheShownModalDialog)
{
    ProbeDialog dialog;
    bool ran = false;
    ModalHook::Handlers.push_back([&](QDialog& shown) {
        ran = true;
        EXPECT_EQ(&shown, &dialog);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_TRUE(shown.isModal());
        shown.accept();
    });
    Show_Modal(dialog);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ModalHook::Handlers.empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Accepts, 1);
    // Accepting in the handler closes the dialog without a close event.
    EXPECT_EQ(dialog.CloseEvents, 0);
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_ShowModal)); // as it was before
}

TEST_F(ModalTest, DialogLeftOpenIsClosedWithItsCloseBox)
{
    ProbeDialog dialog;
    // The close box must replace this stale Accepted result with Rejected.
    dialog.setResult(QDialog::Accepted); // an answer left from an earlier showing
    ModalHook::Handlers.push_back([](QDialog&) {});
    Show_Modal(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.CloseEvents, 1);
    EXPECT_EQ(dialog.Rejects, 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ModalTest, HandlersAreTakenInOrderAlsoByDialogsOpenedFromADialog)
{
    std::vector<std::string> order;
    ProbeDialog outer;
    ProbeDialog inner;
    auto* open = new QPushButton(QStringLiteral("Open"), &outer);
    QObject::connect(open, &QPushButton::clicked, [&] { Show_Modal(inner); });
    ModalHook::Handlers.push_back([&](QDialog&) {
        order.push_back("outer");
        // The click opens the inner dialog while the outer handler is still running, so the inner
        // dialog takes the second handler. Left open, it is closed and rejected before the click
        // returns.
        QTest::mouseClick(open, Qt::LeftButton);
        order.push_back("outer after inner");
        outer.accept();
    });
    ModalHook::Handlers.push_back([&](QDialog& shown) {
        EXPECT_EQ(&shown, &inner);
        order.push_back("inner");
    });
    Show_Modal(outer);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer after inner"}));
    EXPECT_EQ(inner.Rejects, 1);
    EXPECT_EQ(outer.Accepts, 1);
}

TEST_F(ModalTest, HandlerMayDestroyTheDialog)
{
    auto* dialog = new QDialog;
    // The handler deletes the dialog, so Show_Modal must not use it once the handler returns.
    ModalHook::Handlers.push_back([](QDialog& shown) { delete &shown; });
    Show_Modal(*dialog); // nothing touches the dialog afterwards
    SUCCEED();
}

TEST_F(ModalTest, WithoutHandlersTheDialogRunsItsOwnLoop)
{
    ProbeDialog dialog;
    bool wasModalWhileRunning = false;
    // The timer fires inside the dialog's own event loop, where the dialog must be the active
    // modal widget; accepting ends that loop.
    QTimer::singleShot(0, [&] {
        wasModalWhileRunning = QApplication::activeModalWidget() == &dialog;
        dialog.accept();
    });
    Show_Modal(dialog);
    EXPECT_TRUE(wasModalWhileRunning);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace grv
