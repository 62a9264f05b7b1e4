// Takes the README's pictures of the rating windows, the roster editor and
// Define Teams: the NES fixture league read as an import reads it, rated under
// a scale a user might set, shown in the real main window on a desktop with a
// window manager (see screenshots.sh).
// Argument: the folder the pictures go to.
#include "documents/recent_files.h"
#include "fixtures/nes_image.h"
#include "image/roster_reader.h"
#include "mainwindow/frm_main.h"
#include "model/tables.h"
#include "platform/list_view.h"
#include "ratings/team_ratings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

using Weights = std::array<int16_t, grv::AttributeCount>;

grv::RatingScaleRecord Record(const Weights& weights, int16_t depthA, int16_t depthB)
{
    grv::RatingScaleRecord record;
    record.Weight = weights;
    record.DepthA = depthA;
    record.DepthB = depthB;
    return record;
}

// What matters most at each position, one starter row more where the game fields several.
grv::RatingScaleArray Users_Scale()
{
    return {
        Record({2, 1, 3, 1, 2, 3, 9, 10, 12, 6, 5}, 0, 1),   // QB
        Record({10, 8, 10, 6, 7, 8, 8, 4, 0, 0, 0}, 0, 1),   // RB
        Record({9, 3, 12, 2, 4, 8, 6, 12, 0, 0, 0}, 1, 1),   // WR
        Record({5, 7, 6, 9, 8, 4, 5, 8, 0, 0, 0}, 0, 1),     // TE
        Record({3, 12, 2, 12, 10, 4, 0, 0, 0, 0, 0}, 4, 1),  // OL
        Record({5, 10, 5, 12, 8, 6, 2, 8, 0, 0, 0}, 2, 1),   // DL
        Record({7, 8, 8, 10, 6, 8, 5, 9, 0, 0, 0}, 2, 1),    // LB
        Record({10, 3, 12, 5, 4, 10, 10, 8, 0, 0, 0}, 3, 1), // DB
        Record({0, 0, 0, 0, 1, 0, 12, 12, 3, 0, 0}, 0, 0),   // K
        Record({0, 0, 0, 0, 1, 0, 12, 6, 0, 0, 0}, 0, 0),    // P
    };
}

void Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The screen's pixels under a window, its frame included.
bool Save_Frame(const QWidget& window, const QString& path)
{
    // A child window's frame is placed in its workspace, not on the screen.
    QRect frame = window.frameGeometry();
    if (!window.isWindow())
        frame.moveTopLeft(window.parentWidget()->mapToGlobal(frame.topLeft()));
    const QPixmap picture =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool saved = picture.save(path, "PNG");
    std::fprintf(stderr, "%s %dx%d%s\n", qPrintable(path), frame.width(), frame.height(),
                 saved ? "" : " NOT SAVED");
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE-FOLDER\n", argc > 0 ? argv[0] : "take_screenshots");
        return 2;
    }
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]) + "/";
    QTemporaryDir programFolder;

    grv::frmMain window(programFolder.path().toStdString(),
                        std::make_unique<grv::MemorySettingsStore>());
    window.Show_Centred();

    // The import's own steps, on the fixture image.
    const grv::RomImage image(grv::Make_Nes_Fixture().Bytes);
    std::vector<grv::TeamRecord> teams;
    grv::GeneralInformationRecord information = window.State.GeneralInformation;
    const int16_t count = grv::Read_Rom_Roster(grv::EditionNes, teams, image, &information, 0);
    window.State.Teams = std::move(teams);
    window.State.TeamCount = count;
    window.State.GeneralInformation = information;
    window.State.RatingScale = Users_Scale();
    Wait(500);

    bool ok = true;
    window.mnuViewTeamRatings->trigger();
    Wait(500);
    QMdiSubWindow* teamWindow = window.Workspace->currentSubWindow();
    ok = Save_Frame(*teamWindow, out + "team_ratings.png") && ok;

    // The editor is modal: it is pictured and closed from inside its own loop.
    QTimer::singleShot(800, [&] {
        auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (editor == nullptr) {
            ok = false;
            return;
        }
        ok = Save_Frame(*editor, out + "rating_scale.png") && ok;
        editor->findChild<QPushButton*>("cmdOK")->click();
    });
    teamWindow->widget()->findChild<QPushButton*>("cmdSettings")->click();
    teamWindow->close();
    Wait(300);

    window.mnuViewPlayerRatings->trigger();
    Wait(500);
    ok = Save_Frame(*window.Workspace->currentSubWindow(), out + "player_ratings.png") && ok;
    window.Workspace->closeAllSubWindows();
    Wait(300);

    window.mnuEditDefinePlayers->trigger();
    Wait(500);
    ok = Save_Frame(*window.Workspace->currentSubWindow(), out + "roster_editor.png") && ok;
    window.Workspace->closeAllSubWindows();
    Wait(300);

    // Define Teams is modal too, pictured editing the first team of its list.
    QTimer::singleShot(600, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* teams = dialog == nullptr ? nullptr : dialog->findChild<QComboBox*>("cmbTeams");
        if (teams == nullptr) {
            ok = false;
            if (dialog != nullptr)
                dialog->close();
            return;
        }
        teams->setCurrentIndex(1);
        emit teams->activated(1); // as the user's choice of the entry
        QTimer::singleShot(400, [&, dialog] {
            ok = Save_Frame(*dialog, out + "define_teams.png") && ok;
            dialog->findChild<QPushButton*>("cmdOK")->click();
        });
    });
    window.mnuEditDefineTeams->trigger();
    return ok ? 0 : 1;
}
