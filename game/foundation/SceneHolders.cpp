// Registrations of the value holders that scenes fill.
#include "engine/resources/ComponentRegistry.h"
#include "foundation/SceneDraw3DPlaneArea.h"
#include "foundation/SceneDrawScreenArea.h"
#include "foundation/SectionVision.h"

// The holders are defined wholly in their headers, so their registrations sit together here.
KIVO_REGISTER_COMPONENT(SectionVision, "SectionVision") { type.Field("VisibleSections", &SectionVision::VisibleSections); }

// The registered names are separate strings: renaming a member does not change the name it is
// registered under.
KIVO_REGISTER_COMPONENT(SceneDraw3DPlaneArea, "SceneDraw3DPlaneArea") {
    type.Field("w0", &SceneDraw3DPlaneArea::w0).Field("w", &SceneDraw3DPlaneArea::w).Field("h", &SceneDraw3DPlaneArea::h);
}

KIVO_REGISTER_COMPONENT(SceneDrawScreenArea, "SceneDrawScreenArea") {
    using S = SceneDrawScreenArea;
    // Twelve fields, four bounds for each of the three areas. Each string must stay paired with
    // its own member, since a swapped pair of floats would still compile.
    type.Field("m_HomeMinX", &S::m_HomeMinX).Field("m_HomeMaxX", &S::m_HomeMaxX).Field("m_HomeMinY", &S::m_HomeMinY)
        .Field("m_HomeMaxY", &S::m_HomeMaxY).Field("m_FishingMinX", &S::m_FishingMinX).Field("m_FishingMaxX", &S::m_FishingMaxX)
        .Field("m_FishingMinY", &S::m_FishingMinY).Field("m_FishingMaxY", &S::m_FishingMaxY)
        .Field("m_ScienceMinX", &S::m_ScienceMinX).Field("m_ScienceMaxX", &S::m_ScienceMaxX)
        .Field("m_ScienceMinY", &S::m_ScienceMinY).Field("m_ScienceMaxY", &S::m_ScienceMaxY);
}
