#pragma once

/// States of a connection. A connection that ends is removed, so an unknown id reads as NONE.
enum class ConnState { NONE = 0, CONNNECTING = 1, CONNECTED = 2, DISCONNECTING = 3, DISCONNECTED = 4 };
