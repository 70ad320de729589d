/*
 * Looks up a key in the game text table and writes the result into the target text control.
 */
#include "ui/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/TextSystem.h"

void Localize::OnEnable() {
    if (!m_Target.Get()) m_Target = GetComponent<engine::Graphic>();
    // The first enable comes before Start, which localises by itself, so the flag avoids doing the
    // work twice.
    if (m_Started) OnLocalize();
}

void Localize::Start() {
    m_Started = true;
    OnLocalize();
}

void Localize::OnLocalize() {
    auto* text = dynamic_cast<engine::Text*>(m_Target.Get());
    // The control's initial text serves as the key and is stored before being overwritten, so
    // later lookups do not use the translated text.
    if (m_Key.empty() && text) m_Key = text->GetText();
    if (m_Key.empty()) return;
    pValue(TextSystem::instance().pGameText().GetData(m_Key));
}

void Localize::pValue(const std::string& value) {
    if (value.empty()) return;
    if (auto* text = dynamic_cast<engine::Text*>(m_Target.Get())) text->SetText(value);
}

KIVO_REGISTER_COMPONENT(Localize, "Localize") {
    type.Field("m_Target", &Localize::m_Target).Field("m_Key", &Localize::m_Key);
}
