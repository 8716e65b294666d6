#pragma once

// One description of each document class, used by the reader to build objects from elements and
// by the JSON writer to print them: a table of fields, each naming its element, its property and
// how to reach the member. The value type follows from the member's C++ type, so a table cannot
// disagree with its class. What the reader does with a member is made for that member, so that
// an element costs it one call and no lookup of how to reach or fill the member.

#include "documents/reading/Lexical.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Assets::Scripts::Entities::Reading {

enum class ValueKind : std::uint8_t {
    Text,           // std::optional<std::string>
    OptionalInt,    // std::optional<std::int32_t>
    OptionalFloat,  // std::optional<float>
    Float,          // float
    Double,         // double
    Byte,           // std::uint8_t
    Record,         // std::optional<R>, or R for a record that always exists (a colour)
    RepeatedList,   // std::vector<R>
    WrappedList,    // std::optional<std::vector<R>>
};

struct ClassDescription;

// Reading what a member holds, whatever its holder type: a record, or the list of a wrapped list.
struct HolderAccess {
    const void* (*view)(const void* member);    // what it holds, or nullptr when it holds nothing
};

// Access to a std::vector<R>.
struct ListAccess {
    void* (*append)(void* list);                // appends a default item and returns it
    std::size_t (*size)(const void* list);
    const void* (*at)(const void* list, std::size_t index);
};

struct FieldDescription {
    std::string_view element;
    std::string_view property;
    ValueKind kind = ValueKind::Text;
    // Where the element's content goes, made anew in the owner: a text's string, a record, a
    // repeated list's new item, or a wrapped list. Numbers go through `store`.
    void* (*enter)(void* owner) = nullptr;
    // A number's content converted into the member; false, leaving it as it was, when it does not
    // convert.
    bool (*store)(void* owner, std::string_view content) = nullptr;
    void (*reset)(void* owner) = nullptr;         // back to the member's default
    const void* (*constMember)(const void* owner) = nullptr;
    const ClassDescription* itemClass = nullptr;  // Record and both lists
    std::string_view itemElement;                 // WrappedList
    const HolderAccess* record = nullptr;
    const ListAccess* list = nullptr;             // RepeatedList, and the list of a WrappedList
    const HolderAccess* wrapped = nullptr;        // WrappedList
};

struct ClassDescription {
    std::string_view element;  // root or item element; empty for a record without one
    std::span<const FieldDescription> fields;
};

// Given for each document class, with `static constexpr ClassDescription value`.
template <class T>
struct Describe;

template <class T>
concept Described = requires { Describe<T>::value; };

namespace detail {

template <class>
struct MemberPointerTraits;
template <class C, class M>
struct MemberPointerTraits<M C::*> {
    using Member = M;
};

template <class>
inline constexpr bool isOptional = false;
template <class U>
inline constexpr bool isOptional<std::optional<U>> = true;

template <class>
inline constexpr bool isVector = false;
template <class U>
inline constexpr bool isVector<std::vector<U>> = true;

template <class Owner, auto Member>
auto& memberOf(void* owner) {
    return static_cast<Owner*>(owner)->*Member;
}

template <class Owner, auto Member>
const void* constMemberOf(const void* owner) {
    return &(static_cast<const Owner*>(owner)->*Member);
}

template <class Owner, auto Member>
void resetOf(void* owner) {
    auto& member = memberOf<Owner, Member>(owner);
    member = std::remove_reference_t<decltype(member)>{};
}

// Lists in documents seldom hold a single item, so the first append makes room for a few.
template <class R>
R& appendTo(std::vector<R>& items) {
    if (items.capacity() == 0) items.reserve(4);
    return items.emplace_back();
}

// A text, a record or a list made anew, or a list's new item.
template <class Owner, auto Member>
void* enter(void* owner) {
    auto& member = memberOf<Owner, Member>(owner);
    using M = std::remove_reference_t<decltype(member)>;
    if constexpr (isVector<M>) {
        return &appendTo(member);
    } else if constexpr (isOptional<M>) {
        return &member.emplace();
    } else {
        member = M{};
        return &member;
    }
}

template <class M>
auto parseAs(std::string_view content) {
    if constexpr (std::is_same_v<M, std::optional<std::int32_t>>) {
        return parseInt(content);
    } else if constexpr (std::is_same_v<M, std::optional<float>> || std::is_same_v<M, float>) {
        return parseFloat(content);
    } else if constexpr (std::is_same_v<M, double>) {
        return parseDouble(content);
    } else {
        static_assert(std::is_same_v<M, std::uint8_t>, "not a number member");
        return parseUnsignedByte(content);
    }
}

template <class Owner, auto Member>
bool store(void* owner, std::string_view content) {
    auto& member = memberOf<Owner, Member>(owner);
    const auto value = parseAs<std::remove_reference_t<decltype(member)>>(content);
    if (value) member = *value;
    return value.has_value();
}

template <class T>
inline constexpr HolderAccess optionalAccess{
    [](const void* member) -> const void* {
        const auto& holder = *static_cast<const std::optional<T>*>(member);
        return holder ? &*holder : nullptr;
    },
};

template <class R>
inline constexpr HolderAccess valueRecordAccess{
    [](const void* member) -> const void* { return member; },
};

template <class R>
inline constexpr ListAccess listAccess{
    [](void* list) -> void* { return &appendTo(*static_cast<std::vector<R>*>(list)); },
    [](const void* list) -> std::size_t { return static_cast<const std::vector<R>*>(list)->size(); },
    [](const void* list, std::size_t index) -> const void* {
        return &(*static_cast<const std::vector<R>*>(list))[index];
    },
};

}  // namespace detail

// A field whose kind follows from the member's type; wrapped lists use wrappedField().
template <class Owner, auto Member>
constexpr FieldDescription field(std::string_view element, std::string_view property) {
    using M = typename detail::MemberPointerTraits<decltype(Member)>::Member;
    FieldDescription description;
    description.element = element;
    description.property = property;
    description.constMember = &detail::constMemberOf<Owner, Member>;
    description.reset = &detail::resetOf<Owner, Member>;
    if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        description.kind = ValueKind::Text;
        description.enter = &detail::enter<Owner, Member>;
    } else if constexpr (std::is_same_v<M, std::optional<std::int32_t>>) {
        description.kind = ValueKind::OptionalInt;
        description.store = &detail::store<Owner, Member>;
    } else if constexpr (std::is_same_v<M, std::optional<float>>) {
        description.kind = ValueKind::OptionalFloat;
        description.store = &detail::store<Owner, Member>;
    } else if constexpr (std::is_same_v<M, float>) {
        description.kind = ValueKind::Float;
        description.store = &detail::store<Owner, Member>;
    } else if constexpr (std::is_same_v<M, double>) {
        description.kind = ValueKind::Double;
        description.store = &detail::store<Owner, Member>;
    } else if constexpr (std::is_same_v<M, std::uint8_t>) {
        description.kind = ValueKind::Byte;
        description.store = &detail::store<Owner, Member>;
    } else if constexpr (detail::isVector<M>) {
        using Item = typename M::value_type;
        description.kind = ValueKind::RepeatedList;
        description.enter = &detail::enter<Owner, Member>;
        description.itemClass = &Describe<Item>::value;
        description.list = &detail::listAccess<Item>;
    } else if constexpr (detail::isOptional<M>) {
        using Record = typename M::value_type;
        static_assert(!detail::isVector<Record>, "a wrapped list needs its item element: use wrappedField()");
        description.kind = ValueKind::Record;
        description.enter = &detail::enter<Owner, Member>;
        description.itemClass = &Describe<Record>::value;
        description.record = &detail::optionalAccess<Record>;
    } else {
        static_assert(Described<M>, "member type has no document description");
        description.kind = ValueKind::Record;
        description.enter = &detail::enter<Owner, Member>;
        description.itemClass = &Describe<M>::value;
        description.record = &detail::valueRecordAccess<M>;
    }
    return description;
}

template <class Owner, auto Member>
constexpr FieldDescription wrappedField(std::string_view element, std::string_view itemElement,
                                        std::string_view property) {
    using M = typename detail::MemberPointerTraits<decltype(Member)>::Member;
    static_assert(detail::isOptional<M> && detail::isVector<typename M::value_type>,
                  "a wrapped list is a std::optional<std::vector<R>>");
    using Item = typename M::value_type::value_type;
    FieldDescription description;
    description.element = element;
    description.property = property;
    description.kind = ValueKind::WrappedList;
    description.enter = &detail::enter<Owner, Member>;
    description.reset = &detail::resetOf<Owner, Member>;
    description.constMember = &detail::constMemberOf<Owner, Member>;
    description.itemClass = &Describe<Item>::value;
    description.itemElement = itemElement;
    description.list = &detail::listAccess<Item>;
    description.wrapped = &detail::optionalAccess<std::vector<Item>>;
    return description;
}

}  // namespace Assets::Scripts::Entities::Reading
