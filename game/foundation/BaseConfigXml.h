#pragma once

#include "foundation/ConfigXmlBase.h"

/// The cursor with typed getters of element texts and attributes, each with the caller's default.
class BaseConfigXml : public ConfigXmlBase {
public:
};
