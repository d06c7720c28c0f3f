// A dark palette as desktops set one for Qt programs: light text on dark windows, the colours of
// Qt's own dark Fusion palette. Screens built under it must keep their texts readable.
#pragma once

#include <QColor>
#include <QPalette>

namespace shell::testing {

inline QPalette DarkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42), text(255, 255, 255), disabled(127, 127, 127);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(66, 66, 66));
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ToolTipBase, window);
        p.setColor(group, QPalette::Light, QColor(90, 90, 90));
        p.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        p.setColor(group, QPalette::Shadow, QColor(20, 20, 20));
        p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(group, QPalette::HighlightedText, QColor(0, 0, 0));
        p.setColor(group, QPalette::Link, QColor(42, 130, 218));
        p.setColor(group, QPalette::BrightText, QColor(255, 0, 0));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
            p.setColor(group, role, group == QPalette::Disabled ? disabled : text);
    }
    return p;
}

} // namespace shell::testing
