#pragma once

/// The family of a socket opened for a host name.
enum class AddressFamily { Unspecified = 0, InterNetwork = 2, InterNetworkV6 = 23 };
