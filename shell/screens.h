// Opening screens by name. The program's entry point registers every screen here; a screen
// opens another through this registry and never includes the other's folder, so the folders
// never depend on each other in a loop.
//
// Load constructs a screen (running its load handler), Show shows it modeless and brings it
// forward, Unload closes and discards it. When the last loaded screen is unloaded the
// registry announces it, and the program ends. The program's screens are named through
// screen_names.h.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace shell {

class Form;

// A screen asked for by a name nobody registered: a fault in the program, reported with the
// name in every build.
class UnknownScreen : public std::logic_error {
public:
    explicit UnknownScreen(const QString& name);
};

class Screens : public QObject {
    Q_OBJECT
public:
    static Screens& instance();

    using Factory = std::function<Form*()>;
    void registerScreen(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;
    QStringList registeredNames() const;

    Form* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    // Loads the screen if it is not loaded; returns it. UnknownScreen for a name not registered.
    Form* load(const QString& name);
    // Loads if needed, shows modeless, raises and activates it.
    Form* show(const QString& name);
    // Hides and discards the screen; its widgets are deleted once control returns to the
    // event loop, so a screen may unload itself from its own handler.
    void unload(const QString& name);
    // Every screen closes at once, nothing asked: the "Exit" buttons.
    void unloadAll();
    // Hides the screen and keeps it loaded, as it stands, for the program to show again; a put
    // away screen does not keep the program running: once every loaded screen is put away, they
    // are unloaded and the program ends. Showing it takes it out again.
    void putAway(const QString& name);
    bool isPutAway(const QString& name) const { return putAway_.count(name) != 0; }
    // The loaded screens not put away, other than the one named.
    QStringList othersShown(const QString& name) const;
    QStringList loadedNames() const;

signals:
    void lastUnloaded();

private:
    void forget(const QString& name);
    void unloadIfOnlyPutAwayRemain();
    std::map<QString, Factory> factories_;
    std::map<QString, Form*> loaded_;
    std::set<QString> putAway_;
};

} // namespace shell
