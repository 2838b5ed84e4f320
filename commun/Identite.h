#pragma once

#include <QString>
#include <QUrl>

// Who the program is and where its maker lives on the web. The addresses come from the build
// (CMake cache variables, placeholders under example.org until a packager sets the real ones),
// so that they are kept in one place.
namespace Identite {
QString VersionCourte(); // "1.4.9", the project's version: what the update check compares
// The build description: the system the program is built for, its word size in the player's
// language (« 64 bits », "64-bit"), then the build identifier in brackets.
QString TypeCompil();

QString SiteWeb(); // the maker's web site
QString Email();   // the maker's e-mail address
QUrl PageDon();    // the donation page; its address ends with "?Tessorine"
QUrl UrlVersion(); // the version file; TESSORINE_URL_MAJ in the environment replaces it
QUrl PageHistorique(QUrl urlVersion); // the version file's address, "_V.txt" -> "_AffV.html"
QUrl PageFAQ();                       // "Tessorine_FAQ.html" beside the version file
QUrl SiteOutilDev();                  // the web site of the development tool of the badge
} // namespace Identite
