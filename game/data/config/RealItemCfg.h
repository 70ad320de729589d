#pragma once

/// The record of a real-item row: it has nothing beyond its ItemInfo; real items are only named and shown.
class RealItemCfg {};
