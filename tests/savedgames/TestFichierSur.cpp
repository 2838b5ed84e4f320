// The safe whole-file write and the bounded read that the game and the command-line tool share.

#include "FichierSur.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FichierSurTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char modele[] = "/tmp/fichiersur-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        Dossier = modele;
    }
    void TearDown() override {
        fs::permissions(Dossier, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(Dossier);
    }
    std::string Chemin(const std::string& nom) const { return (Dossier / nom).string(); }
    static std::string Contenu(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    size_t NbElements() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()));
    }
    fs::path Dossier;
};

TEST_F(FichierSurTest, EcritRemplaceEnGardantLesDroitsEtLesLiens) {
    const std::string cible = Chemin("partie.tessorine");
    ASSERT_EQ(FichierSur::Ecrit(cible, "ancien"), 0);
    // A read-only file, in a folder that lets it go, is replaced and stays read-only.
    ASSERT_EQ(::chmod(cible.c_str(), 0440), 0);
    EXPECT_EQ(FichierSur::Ecrit(cible, "nouveau"), 0);
    EXPECT_EQ(Contenu(cible), "nouveau");
    struct stat st {};
    ASSERT_EQ(::stat(cible.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0440u);
    // A link is written through: the file it leads to changes, the link stays a link.
    const std::string lien = Chemin("lien.tessorine");
    fs::create_symlink("partie.tessorine", lien);
    EXPECT_EQ(FichierSur::Ecrit(lien, "par le lien"), 0);
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(Contenu(cible), "par le lien");
    // No temporary file is left behind.
    EXPECT_EQ(NbElements(), 2u);
}

TEST_F(FichierSurTest, CeQuiNEstPasUnFichierNEstPasRemplace) {
    const std::string dossier = Chemin("dossier");
    fs::create_directory(dossier);
    const std::string versNul = Chemin("nul");
    fs::create_symlink("/dev/null", versNul);
    const std::string tube = Chemin("tube");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    EXPECT_EQ(FichierSur::Ecrit(dossier, "x"), EISDIR);
    EXPECT_EQ(FichierSur::Ecrit(versNul, "x"), EINVAL);
    EXPECT_EQ(FichierSur::Ecrit(tube, "x"), EINVAL);
    EXPECT_TRUE(fs::is_symlink(versNul));
    EXPECT_EQ(NbElements(), 3u);
    // A folder that cannot take a new file: the old one stays whole.
    const std::string cible = Chemin("dossier/garde.tessorine");
    ASSERT_EQ(FichierSur::Ecrit(cible, "ancien"), 0);
    ASSERT_EQ(::chmod(dossier.c_str(), 0500), 0);
    if (::geteuid() != 0) {
        EXPECT_NE(FichierSur::Ecrit(cible, "nouveau"), 0);
        EXPECT_EQ(Contenu(cible), "ancien");
    }
}

TEST_F(FichierSurTest, LitDansLaBorne) {
    const std::string f = Chemin("f");
    ASSERT_EQ(FichierSur::Ecrit(f, "12345"), 0);
    const std::string tube = Chemin("tube");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    struct Cas {
        std::string chemin;
        size_t borne;
        bool ordinaireSeul;
        FichierSur::Refus refus;
        std::string contenu;
    };
    const Cas cas[] = {
        {f, 5, true, FichierSur::Refus::Aucun, "12345"},
        {f, 4, true, FichierSur::Refus::TropGrand, ""},
        {Chemin("absent"), 5, true, FichierSur::Refus::Systeme, ""},
        {Dossier.string(), 5, false, FichierSur::Refus::Dossier, ""},
        // Refused without waiting for a writer that never comes.
        {tube, 5, true, FichierSur::Refus::PasOrdinaire, ""},
        {"/dev/zero", 5, true, FichierSur::Refus::PasOrdinaire, ""},
        // Where a device may be read, the bound still holds.
        {"/dev/zero", 5, false, FichierSur::Refus::TropGrand, ""},
    };
    for (const Cas& c : cas) {
        std::string lu = "reste";
        const FichierSur::Lecture l = FichierSur::Lit(c.chemin, c.borne, c.ordinaireSeul, lu);
        EXPECT_EQ(l.refus, c.refus) << c.chemin << " " << c.borne;
        EXPECT_EQ(lu, c.contenu) << c.chemin;
    }
    std::string lu;
    EXPECT_EQ(FichierSur::Lit(Chemin("absent"), 5, true, lu).erreur, ENOENT);
}

} // namespace
