// The .grv reader over arbitrary bytes: it must never crash, read past the
// end or allocate for teams the bytes cannot hold; a refused file leaves the
// roster as it was and says why, and an accepted one writes back as the bytes
// it came from.
#include "documents/data_file.h"
#include "fixtures/roster_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace grv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ProgramState before = Fixture_Roster(2);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ProgramState state = before;
    const DataFileResult result = Read_Data_File_Bytes(state, bytes);
    if (result) {
        if (state.Teams.size() !=
            static_cast<std::size_t>(state.TeamCount == 0 ? 1 : state.TeamCount))
            std::abort();
        const std::string again = Data_File_Bytes(state);
        if (again.size() > bytes.size() || bytes.compare(0, again.size(), again) != 0)
            std::abort();
    } else if (result.Cause.empty() || state.TeamCount != before.TeamCount ||
               !(state.Teams == before.Teams) ||
               !(state.GeneralInformation == before.GeneralInformation)) {
        std::abort();
    }
    return 0;
}
