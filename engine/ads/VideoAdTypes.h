#pragma once

namespace engine {

/// Why the video ad network could not start.
enum class VideoAdInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };

/// Why a placement could not be loaded.
enum class VideoAdLoadError { Unknown, Initialize, InternalError, InvalidArgument, NoFill, Timeout };

/// Why a loaded placement could not be shown.
enum class VideoAdShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, InternalError };

/// How a shown ad ended: watched to the end, closed early, or not known.
enum class VideoAdCompletionState { Skipped, Completed, Unknown };

}  // namespace engine
