#pragma once
// Everything of the audio module in one include.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/decibels.h"
#include "engine/audio/register_types.h"
#include "engine/audio/volume_tween.h"
#include "engine/audio/wav_file.h"
