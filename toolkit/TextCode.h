#pragma once

/// How the bytes of a text are read: the toolkit's CP1250, or UTF-8 where a text comes from
/// outside and CP1250 cannot always hold it (a file name). UTF-8 that is not well formed is
/// drawn with a replacement character where it breaks.
enum class TextCode { Cp1250, Utf8 };
