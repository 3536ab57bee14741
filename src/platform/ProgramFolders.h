#pragma once
// Where the program writes and where it reads its manual. A build tree or a
// portable copy is writable: both are the folder of the executable. An
// installation is read-only: the user's data folder receives what is written
// (seeded once with the default settings and the samples), the installed share
// folder keeps the help texts and pictures.

#include <string>

namespace qem {

struct ProgramFolders {
    std::string program;
    std::string help;
    std::string documents;  // where file dialogs start
};

ProgramFolders LocateProgramFolders(const std::string& executableFolder);

// Copies the default "Userf.txt" and the sample files from the help folder into
// the program folder when they are not there yet.
void SeedProgramFolder(const ProgramFolders& folders);

}  // namespace qem
