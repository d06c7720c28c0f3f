// ST6UNST.EXE: removes an installation of Mnemra Razu as its log describes.
// Usage: ST6UNST.EXE -n <log>. Exit status 0 when everything named went, 1 when something could
// not be removed, 2 on a wrong command line.
#include "remover.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "-n") {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "ST6UNST.EXE") << " -n <installation log>\n";
        return 2;
    }
    const remover::Outcome outcome = remover::RemoveInstallation(argv[2]);
    for (const std::string& kept : outcome.kept)
        std::cout << "Kept " << kept << '\n';
    for (const std::string& problem : outcome.problems)
        std::cerr << "Mnemra Razu uninstall: " << problem << '\n';
    std::cout << "Mnemra Razu: removed " << outcome.filesRemoved << " files and " << outcome.foldersRemoved
              << " folders.\n";
    return outcome.ok() ? 0 : 1;
}
