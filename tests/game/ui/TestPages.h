#pragma once

// Page classes of the templates under QyxUI/Page/ that the UI framework's tests open.

#include "engine/ui/Image.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageCore.h"

/// A modal dialog with one button; its root's alpha tween fades it in and out.
class UIPTestDialog : public UIPageCore {
public:
    engine::Image* okButton = nullptr;
    int backgroundTaps = 0;
    void OnCreateChild() override { okButton = GetChildCtrl<engine::Image>("Panel/BtnOk"); }
    void OnClickModalBackground() override { ++backgroundTaps; }
};

/// Binds the same button; its fixture template lacks it.
class UIPTestBrokenDialog : public UIPTestDialog {};

/// A modal dialog over a fully transparent backdrop.
class UIPTestClearDialog : public UIPTestDialog {
public:
    void OnCreateChild() override { GetChildCtrl<engine::Image>("Panel"); }
};

/// A full-screen page that counts the taps it gets.
class UIPTestBackground : public UIPageCore {
public:
    int taps = 0;
    void OnCreateChild() override {
        EventClickListener::Get(GetChildCtrl("Bg")->gameObject())->onPointerClick =
            [this](engine::PointerEventData&, engine::GameObject*) { ++taps; };
    }
};
