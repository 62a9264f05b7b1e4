// The one roster of a run and the file names it remembers. The main window
// owns the single instance and hands it by reference to whoever needs it.
#pragma once

#include "model/records.h"

#include <string>
#include <vector>

namespace grv {

struct ProgramState
{
    // Records 0..TeamCount-1 are the teams; with TeamCount 0 one blank record remains.
    std::vector<TeamRecord> Teams = std::vector<TeamRecord>(1);
    int16_t TeamCount = 0;
    GeneralInformationRecord GeneralInformation;
    RatingScaleArray RatingScale{};

    std::string RomFileName;
    std::string DataFileName;
    std::string ScaleFileName;
    std::string HtmlFileName;

    int16_t CurrentEdition = 0;
    int DialogResult = 0; // shared answer of the modal dialogs, never reset between them
};

} // namespace grv
