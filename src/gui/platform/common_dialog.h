// The main window's one file dialog, with the settings the file commands set
// and read. It keeps every setting from one use to the next.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace grv {

// Cancel in a dialog whose CancelError is set: the command's failure.
class DialogCancelled : public std::runtime_error
{
  public:
    DialogCancelled() : std::runtime_error("cancelled") {}
};

class CommonDialog
{
  public:
    bool CancelError = false;
    int32_t Flags = 0;
    std::string Filter;      // "description|patterns|description|patterns|..."
    int16_t FilterIndex = 0; // from 1; 0 or beyond the filters selects the first
    std::string FileName;    // proposed name before, chosen full path after (UTF-8)
    std::string InitDir;     // folder to open in; empty: the folder of FileName

    // Modal; on return FileName and FilterIndex hold the choice. Cancel throws
    // DialogCancelled when CancelError is set and otherwise changes nothing.
    void ShowOpen(QWidget* parent = nullptr);
    void ShowSave(QWidget* parent = nullptr);

    // The Qt name filters made of Filter: "description (patterns)", ";" as blanks.
    static std::vector<QString> Name_Filters(const std::string& filter);

    // The folder the dialog opens in: the folder of FileName when it names one
    // (a remembered full path), else InitDir, else the working folder.
    std::string Opening_Folder() const;

    // The dialog ShowOpen and ShowSave show, configured from the settings.
    std::unique_ptr<QFileDialog> Make_Dialog(bool save, QWidget* parent = nullptr) const;

    // Test hook: while answers are queued no dialog is shown; each use takes
    // the next answer and records the settings it was shown with.
    struct Answer
    {
        bool Cancel = false;
        std::string Path;
        int16_t FilterIndex = 1;
    };
    struct Shown
    {
        bool Save = false;
        std::string Filter;
        int16_t FilterIndex = 0; // as set, 0 included
        std::string FileName;    // as set
        std::string InitDir;     // the folder the dialog would open in (Opening_Folder)
    };
    static std::deque<Answer> QueuedAnswers;
    static std::vector<Shown> ShownLog;
    static void Queue_Answer(const std::string& path, int16_t filterIndex = 1);
    static void Queue_Cancel();
    static void Reset_Hook(); // empties both

  private:
    void Show(bool save, QWidget* parent);
};

} // namespace grv
