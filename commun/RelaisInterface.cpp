#include "RelaisInterface.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

std::mutex RelaisInterface::Verrou;
RelaisInterface* RelaisInterface::Instance = nullptr;

namespace {
void InstalleAuDemarrage() {
    RelaisInterface::Installe();
}
} // namespace

// The relay must exist before any worker asks for anything, and it can only be made on the UI
// thread: it is made with the application object.
Q_COREAPP_STARTUP_FUNCTION(InstalleAuDemarrage)

RelaisInterface::RelaisInterface(QObject* parent) : QObject(parent) {
    if (!File.Valide()) return;
    notificateur = new QSocketNotifier(File.Descripteur(), QSocketNotifier::Read, this);
    connect(notificateur, &QSocketNotifier::activated, this, [this] { File.Vide(); });
}

RelaisInterface::~RelaisInterface() {
    // The requests not run yet go with the file, outside the lock.
    std::lock_guard verrou(Verrou);
    if (Instance == this) Instance = nullptr;
}

void RelaisInterface::Installe() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    {
        std::lock_guard verrou(Verrou);
        if (Instance != nullptr) return;
    }
    auto* relais = new RelaisInterface(app);
    // Without a pipe, workers' requests are dropped: no frame, no sound, no alert.
    if (!relais->File.Valide()) {
        delete relais;
        return;
    }
    std::lock_guard verrou(Verrou);
    Instance = relais;
}

bool RelaisInterface::Envoie(const void* proprietaire, std::function<void()> action) {
    std::lock_guard verrou(Verrou);
    if (Instance == nullptr) return false;
    return Instance->File.Envoie(proprietaire, std::move(action));
}

void RelaisInterface::Oublie(const void* proprietaire) {
    // UI thread, as the relay's end: the instance cannot go meanwhile, and what is dropped is
    // destroyed outside the lock.
    RelaisInterface* relais = nullptr;
    {
        std::lock_guard verrou(Verrou);
        relais = Instance;
    }
    if (relais != nullptr) relais->File.Oublie(proprietaire);
}
