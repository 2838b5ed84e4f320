#pragma once

// The command-line tool: counting solutions, solving, judging moves and checking saved games
// without the window. Results go to the standard output, messages and progress to the
// standard error.
class OutilCli {
  public:
    // Exit codes.
    static constexpr int SortieOk = 0;
    static constexpr int SortieFichier = 1; // unreadable or invalid file, failed write
    static constexpr int SortieUsage = 2;
    // Ctrl+C: Interruption::CodeSortie (130).

    static int Execute(int argc, char** argv);
};
