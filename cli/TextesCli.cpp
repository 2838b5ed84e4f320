/*
 * Holds the tool's texts in French and English and hands them out by name, with the arguments
 * already put in. The language is worked out from the locale variables, then stored in one shared
 * atomic value that is read again each time a text is built, so the choice has to be stored before
 * the first text that depends on it; until then texts come out in French. A request looks its name
 * up in a constant table, picks the French, English or English singular form, and replaces the
 * numbered placeholders. A separate group of index-based accessors exposes the raw table entries,
 * without substitution or fallback.
 */
#include "TextesCli.h"

#include <atomic>
#include <cstdlib>
#include <iterator>

namespace {

// One row of the table, filled by position, so the order of the fields must match the order of the
// strings in each entry. A row need not be a message: SeparateurDecimal and CodeLangue hold short
// values that vary with the language and go through the same lookup.
struct TexteCli {
    // Lookup key, compared exactly and with case. It must be unique: the search stops at the first
    // match, so a second row with the same name could never be reached by name.
    const char* nom;
    // Used for every count, 1 included, since there is no separate French singular. It must not be
    // null, because it is turned into a string_view without a check.
    const char* fr;
    // Also serves for a count of 1 when enSingulier is null, so a text whose English wording
    // changes with the count needs both fields. Like fr, it must not be null.
    const char* en;
    // Null means that en is used whatever the count. A non-null form must use the same placeholder
    // numbers as en, since both receive the same argument list.
    const char* enSingulier; // the English form for a count of 1, when the text has a count
};

// %1, %2...: the arguments, in this order in every language.
constexpr TexteCli Table[]{
    {"Usage", R"(Usage :
  tessorine-cli count MODE [--start L,C]... [--threads N] [--all]
  tessorine-cli solve FICHIER [--magic] [-o SORTIE]
  tessorine-cli hints FICHIER [--level N] [--budget TOPS]
  tessorine-cli check FICHIER
  tessorine-cli check --defi CODE
  tessorine-cli defi MODE [--niveau 1|2|3] [--graine N | --jour AAAA-MM-JJ] [--etapes]
                     [-o FICHIER]
  tessorine-cli defi --code CODE [--etapes] [-o FICHIER]
  tessorine-cli --help
  tessorine-cli --version

Commandes :
  count  Compte toutes les solutions depuis chaque case de départ : les premiers coups dans
         l'ordre du parcours du jeu, la suite par un parcours de comptage (mêmes solutions,
         plus vite). Affiche « L,C NOMBRE » pour chaque case, dans l'ordre donné, puis
         « total NOMBRE ».
           --start L,C   case de départ (répétable) ; sans elle, la table des cases de
                         départ de la recherche complète (le triangle 0 <= L <= C du quart
                         supérieur gauche).
           --threads N   fils d'exécution (1 à 256 ; par défaut, le nombre de cœurs).
           --all         ajoute la ligne « plateau NOMBRE » : les solutions depuis toutes
                         les cases du plateau, tirées par symétrie de la table des cases de
                         départ (poids 4 sur la diagonale, 8 ailleurs). Sans --start.
         Ctrl+C arrête le comptage et affiche les comptes atteints, marqués « (partiel) ».
  solve  Lance la recherche sur la partie enregistrée, comme la commande « Recherche… » du
         jeu, et écrit la partie obtenue (sur la sortie standard sans -o). Depuis une
         position, s'arrête à la première solution ; sur un plateau vide, ou si la partie
         contient une recherche complète suspendue, la mène à son terme (ou la reprend).
         Ctrl+C arrête la recherche et écrit la partie où elle en est ; une recherche
         complète ainsi suspendue reprend au « solve » suivant sur cette partie.
         La partie d'un défi garde ses nombres donnés et ceux qui sont placés (avec
         --magic, ses nombres donnés seuls).
           --magic       la touche Magique est tenue : la recherche peut revenir jusqu'au 1.
           -o SORTIE     fichier à écrire (remplacé seulement une fois écrit en entier).
  hints  Juge chaque case candidate comme le jeu : « L,C couleur RRVVBB » (bleu 0000FF : non
         tranché dans le temps, orange FF8000 : aucune solution, vert 5FB806 : une solution
         trouvée).
           --level N     niveau d'aide, 1 à 3 (défaut 3).
           --budget TOPS temps accordé à chaque essai, en soixantièmes de seconde,
                         0 à 9999 (défaut 60).
         La partie d'un défi garde ses nombres donnés : une case donnée n'est jamais
         candidate, et un essai compte TOPS × 100 000 pas du solveur des défis.
  check  Vérifie une partie enregistrée : affiche « valide », ou donne la raison du refus.
         Pour la partie d'un défi, ajoute « défi : une solution », « défi : plusieurs
         solutions » ou « défi : aucune solution ».
           --defi CODE   vérifie un code de défi seul : la même ligne « défi : … », ou la
                         raison du refus.
  defi   Tire un défi (des nombres donnés, une seule solution) et affiche son code, puis
         « L,C N » pour chaque nombre donné N, par N croissant.
           --niveau N    1 Facile, 2 Moyen (défaut), 3 Difficile, selon le raisonnement
                         qu'il demande : les règles une-case et une-valeur suffisent ; il
                         faut impasse ou couleur ; il faut un essai, ou impasse et couleur
                         au moins autant de fois que le plateau a de cases de côté.
           --graine N    tire le défi de ce nombre (0 à 18446744073709551615) : le même
                         défi partout ; sans elle, un défi au hasard.
           --jour AAAA-MM-JJ  le défi du jour de cette date (niveau Moyen).
           --code CODE   affiche le défi d'un code, ou la raison de son refus.
           --etapes      affiche ensuite le chemin du solveur par règles, une ligne
                         « N L,C RÈGLE » par nombre déduit, dans l'ordre où il les trouve,
                         puis « niveau Facile », « niveau Moyen » ou « niveau Difficile ».
                         RÈGLE : une-case (une seule case pour ce nombre), une-valeur (un
                         seul nombre pour cette case), impasse (une case qui n'a plus qu'une
                         voisine libre au plus), couleur (le cavalier change de couleur à
                         chaque coup), essai (un court essai mène à une contradiction). Pas
                         avec -o -.
           -o FICHIER    écrit aussi le défi comme partie enregistrée.

MODE : 0 ou etoile10 (ou star10), 1 ou etoile6 (star6), 2 ou cavalier10 (knight10),
3 ou cavalier6 (knight6).
FICHIER « - » : l'entrée standard ; SORTIE « - » : la sortie standard.
Codes de sortie : 0 succès, 1 fichier ou code illisible, invalide ou impossible à écrire,
2 usage incorrect, 130 interrompu par Ctrl+C.
)",
     R"(Usage:
  tessorine-cli count MODE [--start ROW,COL]... [--threads N] [--all]
  tessorine-cli solve FILE [--magic] [-o OUTPUT]
  tessorine-cli hints FILE [--level N] [--budget TICKS]
  tessorine-cli check FILE
  tessorine-cli check --defi CODE
  tessorine-cli defi MODE [--level 1|2|3] [--seed N | --day YYYY-MM-DD] [--steps]
                     [-o FILE]
  tessorine-cli defi --code CODE [--steps] [-o FILE]
  tessorine-cli --help
  tessorine-cli --version

Commands:
  count  Counts every solution from each starting cell: the first moves in the game’s search
         order, the rest by a counting walk (the same solutions, faster). Prints
         “ROW,COL COUNT” for each cell, in the order given, then “total COUNT”.
           --start ROW,COL
                         starting cell (repeatable); without it, the table of starting
                         cells of the full search (the triangle 0 <= ROW <= COL of the top
                         left quarter).
           --threads N   worker threads (1 to 256; by default, the number of cores).
           --all         adds the line “plateau COUNT”: the solutions from every cell of the
                         board, drawn by symmetry from the table of starting cells (weight 4
                         on the diagonal, 8 elsewhere). Not with --start.
         Ctrl+C stops the count and prints the counts reached, marked “(partiel)”.
  solve  Runs the search on the saved game, like the game’s “Search…” command, and writes
         the game it reaches (to the standard output without -o). From a position, stops at
         the first solution; on an empty board, or if the game holds a paused full search,
         carries it through to the end (or resumes it).
         Ctrl+C stops the search and writes the game where it stands; a full search paused
         that way resumes at the next “solve” on that game.
         A challenge’s game keeps its given numbers and those placed (with --magic, its
         given numbers alone).
           --magic       the Magic key is held: the search may go back as far as the 1.
           -o OUTPUT     file to write (replaced only once written in full).
  hints  Judges each candidate cell as the game does: “ROW,COL color RRGGBB” (bleu 0000FF:
         not settled in time, orange FF8000: no solution, vert 5FB806: a solution found).
           --level N     hint level, 1 to 3 (default 3).
           --budget TICKS time allowed for each trial, in 60ths of a second, 0 to 9999
                         (default 60).
         A challenge’s game keeps its given numbers: a given cell is never a candidate,
         and a trial runs TICKS × 100,000 steps of the challenge solver.
  check  Checks a saved game: prints “valide”, or gives the reason it is refused. For a
         challenge’s game, adds “défi : une solution” (one solution), “défi : plusieurs
         solutions” (more than one) or “défi : aucune solution” (none).
           --defi CODE   checks a challenge code alone: the same “défi : …” line, or the
                         reason it is refused.
  defi   Draws a challenge (given numbers, exactly one solution) and prints its code, then
         “ROW,COL N” for each given number N, by increasing N.
           --level N     1 easy, 2 medium (default), 3 hard, by the reasoning it needs:
                         the rules une-case and une-valeur are enough; it needs impasse or
                         couleur; it needs a trial, or impasse and couleur at least as many
                         times as the board has cells along a side. Also --niveau.
           --seed N      draws the challenge from this number (0 to 18446744073709551615):
                         the same challenge everywhere; without it, a random one. Also --graine.
           --day YYYY-MM-DD  the daily challenge of that date (medium). Also --jour.
           --code CODE   prints the challenge of a code, or the reason it is refused.
           --steps       then prints the path of the rule solver, one line “N ROW,COL RULE”
                         per number deduced, in the order it finds them, then “niveau
                         Facile”, “niveau Moyen” or “niveau Difficile” (easy, medium, hard).
                         RULE: une-case (one cell for this number), une-valeur (one number
                         for this cell), impasse (dead end: a cell left with one free
                         neighbour at most), couleur (the knight changes color at every
                         move), essai (a short trial leads to a contradiction). Not with
                         -o -. Also --etapes.
           -o FILE       also writes the challenge as a saved game.

MODE: 0 or star10 (also etoile10), 1 or star6 (etoile6), 2 or knight10 (cavalier10),
3 or knight6 (cavalier6).
FILE “-”: the standard input; OUTPUT “-”: the standard output.
The results are the same in every language, so that scripts can rely on them: “valide”,
“(partiel)”, “total”, “plateau”, the color words “bleu”, “orange” and “vert”, the
“défi : …” lines, the rule words and the “niveau …” line are fixed result words.
Exit codes: 0 success, 1 file or code unreadable, invalid or impossible to write,
2 incorrect usage, 130 interrupted by Ctrl+C.
)",
     nullptr},
    {"Erreur", "tessorine-cli : %1", "tessorine-cli: %1", nullptr},
    {"ErreurUsage", "tessorine-cli : %1 (voir --help)", "tessorine-cli: %1 (see --help)", nullptr},
    {"Cite", "« %1 »", "“%1”", nullptr},
    {"CommandeManquante", "commande manquante", "missing command", nullptr},
    {"CommandeInconnue", "commande inconnue %1", "unknown command %1", nullptr},
    {"OptionInconnue", "option inconnue %1", "unknown option %1", nullptr},
    {"OptionSansValeur", "l'option %1 ne prend pas de valeur", "option %1 takes no value", nullptr},
    {"OptionAttendValeur", "l'option %1 attend une valeur", "option %1 needs a value", nullptr},
    {"ArgumentEnTrop", "argument en trop %1", "unexpected argument %1", nullptr},
    {"ModeManquant", "mode manquant", "missing mode", nullptr},
    {"ModeInconnu", "mode inconnu %1", "unknown mode %1", nullptr},
    {"CaseDepartInvalide", "case de départ %1 invalide : attendu L,C de 0 à %2",
     "invalid starting cell %1: expected L,C from 0 to %2", nullptr},
    {"FilsInvalide", "nombre de fils %1 invalide : attendu 1 à 256",
     "invalid number of threads %1: expected 1 to 256", nullptr},
    {"AllAvecStart", "--all compte depuis la table des cases de départ : sans --start",
     "--all counts from the table of starting cells: not with --start", nullptr},
    {"FichierManquant", "fichier de partie manquant", "missing game file", nullptr},
    {"SortieVide", "fichier de sortie vide", "empty output file name", nullptr},
    {"NiveauInvalide", "niveau d'aide %1 invalide : attendu 1 à 3",
     "invalid hint level %1: expected 1 to 3", nullptr},
    {"BudgetInvalide", "budget %1 invalide : attendu 0 à 9999",
     "invalid budget %1: expected 0 to 9999", nullptr},
    {"ImpossibleLire", "impossible de lire %1 : %2", "cannot read %1: %2", nullptr},
    {"ImpossibleEcrire", "impossible d'écrire %1 : %2", "cannot write %1: %2", nullptr},
    {"PartieInvalide", "%1 n'est pas une partie valide : %2", "%1 is not a valid game: %2",
     nullptr},
    {"Introuvable", "fichier ou dossier introuvable", "no such file or directory", nullptr},
    {"PermissionRefusee", "permission refusée", "permission denied", nullptr},
    {"EstUnDossier", "c'est un dossier", "it is a folder", nullptr},
    {"DisquePlein", "plus de place sur le disque", "no space left on the disk", nullptr},
    {"LectureSeule", "système de fichiers en lecture seule", "read-only file system", nullptr},
    {"PasUnDossier", "un élément du chemin n'est pas un dossier",
     "a part of the path is not a folder", nullptr},
    {"TropGrand", "fichier trop grand pour une partie enregistrée",
     "file too large for a saved game", nullptr},
    {"ProgresComptage", "Cases de départ : %1/%2 ; %3 millions de pas/s",
     "Starting cells: %1/%2; %3 million steps/s", nullptr},
    {"SeparateurDecimal", ",", ".", nullptr},
    {"CodeLangue", "fr", "en", nullptr},
    {"DureeComptage", "%1 pas en %2 s", "%1 steps in %2 s", nullptr},
    {"ProgresSolutions", "Solutions : %1", "Solutions: %1", nullptr},
    {"RechSuspendue",
     "Recherche complète suspendue à la case de départ %1 sur %2 : %3 solutions jusqu'ici. "
     "Relancer « solve » sur la partie écrite pour la reprendre.",
     "Full search paused at starting cell %1 of %2: %3 solutions so far. Run “solve” again on "
     "the written game to resume it.",
     "Full search paused at starting cell %1 of %2: %3 solution so far. Run “solve” again on "
     "the written game to resume it."},
    {"RechTerminee", "Recherche complète terminée : %1 solutions.",
     "Full search finished: %1 solutions.", "Full search finished: %1 solution."},
    {"SolutionTrouvee", "Solution trouvée.", "Solution found.", nullptr},
    {"RechInterrompue",
     "Recherche interrompue avant toute solution : la partie écrite garde le chemin atteint.",
     "Search interrupted before any solution: the written game keeps the path reached.", nullptr},
    {"AucuneSolution", "Aucune solution depuis cette position.", "No solution from this position.",
     nullptr},
    {"AucuneCandidate", "Aucune case candidate.", "No candidate cell.", nullptr},
    {"Version", "tessorine-cli %1", "tessorine-cli %1", nullptr},
    {"NiveauDefiInvalide", "niveau de défi %1 invalide : attendu 1 à 3",
     "invalid challenge level %1: expected 1 to 3", nullptr},
    {"GraineInvalide", "graine %1 invalide : attendu un entier de 0 à 18446744073709551615",
     "invalid seed %1: expected a whole number from 0 to 18446744073709551615", nullptr},
    {"JourInvalide", "jour %1 invalide : attendu une date AAAA-MM-JJ",
     "invalid day %1: expected a date YYYY-MM-DD", nullptr},
    {"GraineEtJour", "--graine ou --jour, pas les deux", "--seed or --day, not both", nullptr},
    {"EtapesEtSortie", "--etapes écrit sur la sortie standard, que -o - prend déjà",
     "--steps prints to the standard output, which -o - already takes", nullptr},
    {"CodeEtMode", "--code donne le défi : ni MODE, ni --niveau, ni --graine, ni --jour",
     "--code gives the challenge: no MODE, --level, --seed or --day", nullptr},
    {"CodeRefuse", "code de défi %1 refusé : %2", "challenge code %1 refused: %2", nullptr},
    {"AvisDefi", "%1 : %2", "%1: %2", nullptr},
    {"PartieHorsDefi",
     "le nombre courant ne touche pas le nombre donné qui le suit ; la partie est jugée sans "
     "son défi",
     "the current number does not touch the given number after it; the game is judged without "
     "its challenge",
     nullptr},
};

// Set once at the start of a run, read by the workers' progress lines.
std::atomic<TextesCli::Langue> LangueEnCours{TextesCli::Langue::Francais};

// Treats an unset variable (null) and one set to the empty string alike, so that an empty LC_ALL
// does not hide LC_MESSAGES or LANG. The null test has to come first, as the second test reads
// through the pointer.
bool Vide(const char* s) {
    return s == nullptr || *s == '\0';
}

// The language of one entry of LANGUAGE or of a locale ("en_GB.UTF-8@euro" -> "en").
std::string_view CodeLangue(std::string_view s) {
    // When none of the three separators is present, find_first_of gives npos and substr keeps the
    // whole text: "fr" stays "fr", while "C.UTF-8" becomes "C". The result is a view into the
    // caller's characters, not a copy, so it lives only as long as they do.
    return s.substr(0, s.find_first_of("_.@"));
}

// Linear search in table order. The pointer returned refers to the constant table and stays valid
// for the whole run; null means the name is unknown, which callers must test before reading a
// form.
const TexteCli* Cherche(std::string_view nom) {
    for (const TexteCli& t : Table)
        if (nom == t.nom) return &t;
    return nullptr;
}

// Builds the text in a single pass over the template, replacing %1 to %9 with the argument of that
// rank. Placeholders may appear in any order or more than once, which lets each language arrange
// its sentence freely. Only one digit is read: "%12" is argument 1 followed by the character 2.
std::string Remplace(std::string_view modele, std::initializer_list<std::string> args) {
    std::string r;
    for (size_t i = 0; i < modele.size(); ++i) {
        const char c = modele[i];
        // The length test comes before the reads of the next character, so a '%' at the very end
        // is copied as it is. "%0" and "%" before anything but 1 to 9 are ordinary text too, so no
        // escape is needed for a lone percent sign.
        if (c == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            // Placeholders count from 1 and the list from 0: '1' gives index 0, '9' gives index 8.
            const size_t no = size_t(modele[i + 1] - '1');
            // A placeholder without a matching argument falls through to the plain copy and stays
            // visible: with one argument, "%1: %2" keeps its "%2" instead of reading past the
            // list.
            if (no < args.size()) {
                // The argument goes straight to the result and is not scanned again. A file name
                // such as "a%2b" passed as %1 therefore appears unchanged and does not pull in the
                // second argument.
                r += std::data(args)[no];
                // Moves onto the digit; the loop's own increment then moves past it, so neither
                // character of the placeholder is copied.
                ++i;
                continue;
            }
        }
        // Copying byte by byte keeps accented letters and typographic quotes intact in UTF-8: the
        // bytes of a multi-byte character are all 0x80 or above and cannot be mistaken for '%' or
        // a digit.
        r += c;
    }
    return r;
}

// Common path of Texte and TexteNombre, which differ only in the value of singulier. An unknown
// name does not throw or stop the run: the caller gets a visible error text containing the name,
// in English whatever the language.
std::string Forme(std::string_view nom, bool singulier, std::initializer_list<std::string> args) {
    const TexteCli* t = Cherche(nom);
    if (t == nullptr)
        return "Error ! Please contact the authors.\nTextesCli, unknown text: " + std::string(nom);
    // Read at each call, so a text built after a change of language follows it, while strings
    // already returned keep their wording. The atomic load allows calls from several threads at
    // once.
    const bool anglais = LangueEnCours.load() == TextesCli::Langue::Anglais;
    // French is decided first and ignores singulier. In English the singular form is taken only if
    // the row has one: for RechTerminee, a count of 1 gives "1 solution." and a count of 0 or 2
    // gives "solutions."; a row with a null singular falls back to en.
    const char* modele = !anglais                                 ? t->fr
                         : singulier && t->enSingulier != nullptr ? t->enSingulier
                                                                  : t->en;
    return Remplace(modele, args);
}

} // namespace

// Pure function of its four arguments: it reads no environment variable and changes no state, so a
// choice can be tried with any values. Each argument may be null or empty. The locale is settled
// first, then the language list is read from left to right until a supported code turns up.
TextesCli::Langue TextesCli::Choisit(const char* language, const char* lcAll,
                                     const char* lcMessages, const char* lang) {
    // The first non-empty value wins: LC_ALL, then LC_MESSAGES, then LANG. Since lang is the last
    // resort and is taken untested, locale can still be null or empty here.
    const char* locale = !Vide(lcAll) ? lcAll : !Vide(lcMessages) ? lcMessages : lang;
    // The test avoids building a string_view from a null pointer, which is undefined behavior; an
    // absent locale becomes an empty view instead.
    const std::string_view l = Vide(locale) ? std::string_view() : std::string_view(locale);
    // This comes before LANGUAGE is looked at, so with no locale, "POSIX", "C" or "C.UTF-8",
    // French is chosen even if LANGUAGE is "en". Moving it after the loop would let LANGUAGE
    // override the plain C locale.
    if (l.empty() || l == "POSIX" || CodeLangue(l) == "C") return Langue::Francais;
    // LANGUAGE replaces the locale as the source of codes; it is not added in front of it. With
    // LANGUAGE "de" and LANG "en_US.UTF-8", the list is just "de", no code matches and the result
    // is French.
    std::string_view liste = Vide(language) ? l : std::string_view(language);
    while (!liste.empty()) {
        const size_t fin = liste.find(':');
        // For the last entry fin is npos, and substr(0, npos) takes all that is left. Example:
        // "de:en_GB" first gives "de", which is skipped, then "en_GB", cut to "en", which selects
        // English. An empty entry, as in ":en", matches neither code and is skipped as well.
        const std::string_view code = CodeLangue(liste.substr(0, fin));
        if (code == "fr") return Langue::Francais;
        if (code == "en") return Langue::Anglais;
        // Drops the entry just read and its colon. After the last entry the list must be emptied
        // explicitly: npos + 1 wraps to 0, so substr would return the same list and the loop would
        // never end.
        liste = fin == std::string_view::npos ? std::string_view() : liste.substr(fin + 1);
    }
    // Reached when no entry is French or English, so any other language falls back to French.
    return Langue::Francais;
}

// Only works out the language; it takes effect once the result is given to Definit. Variables that
// are not set come back from getenv as null, which Choisit accepts, and no pointer to the
// environment is kept afterwards.
TextesCli::Langue TextesCli::DepuisEnvironnement() {
    return Choisit(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                   std::getenv("LANG"));
}

// Changes the language for the whole process, not for the calling thread alone. The store is
// atomic, so a thread building a text at that moment uses either the old or the new language for
// that text.
void TextesCli::Definit(Langue langue) {
    LangueEnCours.store(langue);
}

// Uses the plural or neutral form even if an argument is "1". A row with an English singular, such
// as RechTerminee, should go through TexteNombre, otherwise English would read "1 solutions".
std::string TextesCli::Texte(std::string_view nom, std::initializer_list<std::string> args) {
    return Forme(nom, false, args);
}

// n only selects the form and is not inserted, so the caller must also pass the count, already
// formatted, among args at the rank the text expects: %1 in RechTerminee, but %3 in RechSuspendue,
// after the two starting-cell numbers.
std::string TextesCli::TexteNombre(std::string_view nom, int64_t n,
                                   std::initializer_list<std::string> args) {
    // Exactly 1 is singular; 0 and negative values take the general form, as English does with "0
    // solutions".
    return Forme(nom, n == 1, args);
}

// Taken from the table itself, so it follows when rows are added or removed. It is the exclusive
// upper bound for the index given to Nom and Brut.
int TextesCli::NbTextes() {
    return int(std::size(Table));
}

// The index goes directly to the table, so i must be from 0 to NbTextes() - 1. The view refers to
// a string literal and stays valid for the whole run.
std::string_view TextesCli::Nom(int i) {
    return Table[i].nom;
}

// Gives a form as written in the table, placeholders included, and independently of the language
// in use. The same index range as for Nom applies. Where Forme falls back to another form, this
// returns null, so a caller can tell that a row has no singular of its own.
const char* TextesCli::Brut(int i, Langue langue, bool singulier) {
    const TexteCli& t = Table[i];
    // French has no singular field, so asking for one always gives null, even for rows that have
    // an English singular.
    if (langue == Langue::Francais) return singulier ? nullptr : t.fr;
    return singulier ? t.enSingulier : t.en;
}
