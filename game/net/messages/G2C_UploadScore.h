#pragma once

#include "net/messages/EmptyReply.h"

/// The answer to a score upload (5014): the head alone; any result code counts as a successful upload.
class G2C_UploadScore : public EmptyReply {};
