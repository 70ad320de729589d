#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {
template <typename T>
struct ComponentDescription;
}

/// Fills a text control from the text table by key on its first frame and whenever it is enabled again.
class Localize : public engine::Component {
public:
    engine::Graphic* pTarget() const { return m_Target.Get(); }
    void pTarget(engine::Graphic* target) { m_Target = target; }
    const std::string& pKey() const { return m_Key; }
    /// Takes effect at the next localisation (the next enable).
    void pKey(std::string key) { m_Key = std::move(key); }
    /// Put a text into a text target; an empty value or another kind of target is left alone.
    void pValue(const std::string& value);

protected:
    void OnEnable() override;
    void Start() override;

private:
    template <typename T>
    friend struct engine::ComponentDescription;
    void OnLocalize();

    engine::Handle<engine::Graphic> m_Target;
    std::string m_Key;
    bool m_Started = false;
};
