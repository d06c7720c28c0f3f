#include "screens.h"

#include "accessible_names.h"
#include "form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

namespace shell {

UnknownScreen::UnknownScreen(const QString& name)
    : std::logic_error("no screen named " + name.toStdString() + " is registered") {}

Screens& Screens::instance() {
    static Screens screens;
    return screens;
}

void Screens::registerScreen(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool Screens::isRegistered(const QString& name) const {
    return factories_.count(name) != 0;
}

QStringList Screens::registeredNames() const {
    QStringList names;
    for (const auto& [name, factory] : factories_)
        names << name;
    return names;
}

Form* Screens::find(const QString& name) const {
    const auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

Form* Screens::load(const QString& name) {
    if (Form* f = find(name)) return f;
    const auto it = factories_.find(name);
    if (it == factories_.end()) throw UnknownScreen(name);
    Form* form = it->second();
    // The screen's texts are set once it is built: its buttons get their Alt+letters now.
    AssignMnemonics(*form);
    loaded_[name] = form;
    // A screen deleted behind the registry's back must not stay listed.
    connect(form, &QObject::destroyed, this, [this, name, form] {
        if (find(name) == form) forget(name);
    });
    // Closing the window by its frame unloads the screen as well.
    connect(form, &Form::unloaded, this, [this, form](const QString& n) {
        if (find(n) == form) {
            forget(n);
            form->deleteLater();
        }
    });
    return form;
}

Form* Screens::show(const QString& name) {
    Form* form = load(name);
    if (!form) return nullptr;
    // A screen opens no larger than the desktop leaves room for (a school laptop's 1366 x 768
    // less its taskbar); its scroll bars reach the rest. Once: after that the size is the
    // student's.
    static const char* const Fitted = "mnemraFitted";
    if (!form->property(Fitted).toBool()) {
        form->setProperty(Fitted, true);
        if (const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen())
            form->FitInto(screen->availableGeometry().size());
    }
    putAway_.erase(name);
    form->show();
    form->raise();
    form->activateWindow();
    // Brought forward on purpose: its activation handler runs now, whatever the desktop
    // reports later.
    form->activate();
    return form;
}

void Screens::unload(const QString& name) {
    Form* form = find(name);
    if (!form) return;
    forget(name);
    form->blockSignals(true);
    form->hide();
    form->deleteLater();
}

void Screens::forget(const QString& name) {
    loaded_.erase(name);
    putAway_.erase(name);
    if (loaded_.empty())
        emit lastUnloaded();
    else
        unloadIfOnlyPutAwayRemain();
}

void Screens::putAway(const QString& name) {
    Form* form = find(name);
    if (!form) return;
    putAway_.insert(name);
    form->hide();
    unloadIfOnlyPutAwayRemain();
}

// Nothing left on the desktop to come back through: the program ends as when its last screen goes.
void Screens::unloadIfOnlyPutAwayRemain() {
    for (const auto& [n, f] : loaded_)
        if (!putAway_.count(n)) return;
    unloadAll();
}

QStringList Screens::othersShown(const QString& name) const {
    QStringList names;
    for (const auto& [n, f] : loaded_)
        if (n != name && !putAway_.count(n)) names << n;
    return names;
}

void Screens::unloadAll() {
    putAway_.clear();
    const QStringList names = loadedNames();
    for (const QString& n : names) {
        Form* form = find(n);
        loaded_.erase(n);
        form->blockSignals(true);
        form->hide();
        form->deleteLater();
    }
    emit lastUnloaded();
}

QStringList Screens::loadedNames() const {
    QStringList names;
    for (const auto& [n, f] : loaded_)
        names << n;
    return names;
}

} // namespace shell
