#pragma once

namespace kb {

class Value;
struct Reader;

/// How a type of field is read from a `Value` and written to one. A type that holds references also has
/// `static void redirect(T&)`, which points them at the twins of their targets.
template <class T>
struct Codec;

/// The usual shape of a codec: derive `Codec<T>` from it and define the two functions in one source file.
template <class T>
struct PlainCodec {
    static void read(T& out, const Value& value, const Reader& reader);
    static Value write(const T& in);
};

}  // namespace kb

/// Declares the codec of a type without references; its source file defines `PlainCodec<T>::read` and `write`.
#define KB_DECLARE_CODEC(T)                                    \
    template <>                                                \
    void PlainCodec<T>::read(T&, const Value&, const Reader&); \
    template <>                                                \
    Value PlainCodec<T>::write(const T&);                      \
    template <>                                                \
    struct Codec<T> : PlainCodec<T> {}
