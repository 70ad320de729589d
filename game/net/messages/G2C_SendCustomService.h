#pragma once

#include "net/messages/EmptyReply.h"

/// The answer to a customer-service message (10008): the head alone.
class G2C_SendCustomService : public EmptyReply {};
