#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/RectRef.h"
#include "platform/core/Signal.h"
#include "platform/core/TypeName.h"
#include "platform/core/Value.h"
#include "platform/io/ResourceStore.h"

namespace engine {

template <class F>
struct IsComponentRef : std::false_type {};
template <class C>
  requires std::is_base_of_v<Component, C>
struct IsComponentRef<Weak<C>> : std::true_type {
  using Type = C;
};
template <class F>
struct IsComponentList : std::false_type {};
template <class C>
  requires std::is_base_of_v<Component, C>
struct IsComponentList<std::vector<Weak<C>>> : std::true_type {
  using Type = C;
};

// A field's current value for tools: the value itself where Value holds its type, the name of a
// referenced object (none when it is gone), the names of a list's objects as a stage file gives
// them, the text form where the type's traits give one, a number for other enumerations, and
// nothing otherwise.
template <class F>
Value toValue(const F& v) {
  const auto nameOf = [](const DisplayObject* o) { return o != nullptr ? Value(o->name()) : Value{}; };
  if constexpr (std::is_same_v<F, ObjectRef>) {
    return nameOf(v.get());
  } else if constexpr (std::is_same_v<F, RectRef>) {
    return nameOf(v.object());
  } else if constexpr (IsComponentRef<F>::value) {
    return nameOf(v ? &v->object() : nullptr);
  } else if constexpr (IsComponentList<F>::value) {
    std::string names;
    for (const auto& c : v) names += (names.empty() ? "" : "; ") + (c ? c->object().name() : std::string("(gone)"));
    return Value(names);
  } else if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, float> ||
                       std::is_same_v<F, std::string> || std::is_same_v<F, Vector2> || std::is_same_v<F, Vector3> ||
                       std::is_same_v<F, Color>) {
    return Value(v);
  } else if constexpr (requires { ValueTraits<F>::format(v); }) {
    return Value(std::string(ValueTraits<F>::format(v)));
  } else if constexpr (std::is_enum_v<F>) {
    return Value(static_cast<int>(v));
  } else {
    return Value{};
  }
}

// What stage files may say about one component type: its settable fields, the operations a
// binding may call, and the events a binding may listen to. Each type registers once.
struct ComponentType {
  // A field set from its text; an object reference is given the resolved object instead. Every
  // field can be read back, for tools; a shown field can only be read.
  struct Field {
    std::string typeName;
    bool isReference = false;
    bool settable = true;
    std::function<bool(std::string_view)> check;  // is the text of the field's form?
    // Returns false when the text is not of the field's form.
    std::function<bool(Component&, std::string_view)> setText;
    std::function<void(Component&, DisplayObject*)> setReference;
    std::function<Value(const Component&)> get;

    // What an object named by a reference must have: a component of this registered type, or a
    // rectangle.
    std::string requiredComponent;
    bool requiresRect = false;
    // A list of references: object paths separated by ';', at least minCount of them.
    bool isReferenceList = false;
    std::size_t minCount = 0;
    std::function<void(Component&, const std::vector<DisplayObject*>&)> setReferences;
    // A resource of the store by its path, loaded when the object is built. setResource returns
    // false when the store has no such resource (the field is left empty then).
    std::optional<ResourceKind> resourceKind;
    std::function<bool(Component&, const ResourceStore&, std::string_view)> setResource;
    // Said when a text of the field's form breaks its condition ("other than 0"); empty: none.
    std::string condition;
    bool required = false;  // a stage that gives the component must give the field
  };
  struct Operation {
    std::string argumentType;  // empty: no argument
    // Returns false when the value does not convert to the argument.
    std::function<bool(Component&, const Value&)> call;
    std::function<std::optional<Value>(std::string_view)> parseArgument;
  };
  struct Event {
    std::string valueType;  // what each emission carries; empty: nothing
    std::function<void(Component&, std::function<void(const Value&)>)> listen;
  };

  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::map<std::string, Field, std::less<>> fields;
  std::map<std::string, Operation, std::less<>> operations;
  std::map<std::string, Event, std::less<>> events;
};

// A process-wide (class-level) field of a screen kind or component, read back for tools.
struct ClassField {
  std::string name;
  std::function<Value()> get;
};

template <class T>
class ComponentTypeBuilder;

class ComponentRegistry {
 public:
  static ComponentRegistry& instance();

  template <class T>
  ComponentTypeBuilder<T> define(std::string name = typeNameOf<T>());
  const ComponentType* find(std::string_view name) const;
  // Makes a component of a registered type on the object (nullptr when unknown).
  Component* add(DisplayObject& object, std::string_view typeName) const;

  // Class-level fields by the class that owns them, in the order they were defined.
  template <class F>
  void classField(const std::string& owner, std::string name, const F* field) {
    classFields_[owner].push_back({std::move(name), [field] { return toValue(*field); }});
  }
  const std::map<std::string, std::vector<ClassField>, std::less<>>& classFields() const { return classFields_; }

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
  std::map<std::string, std::vector<ClassField>, std::less<>> classFields_;
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  template <class F>
  ComponentTypeBuilder& field(const std::string& name, F T::*member) {
    ComponentType::Field f;
    f.get = [member](const Component& c) { return toValue(static_cast<const T&>(c).*member); };
    if constexpr (std::is_same_v<F, ObjectRef>) {
      f.typeName = "object";
      f.isReference = true;
      f.setReference = [member](Component& c, DisplayObject* o) { static_cast<T&>(c).*member = ObjectRef(o); };
    } else if constexpr (std::is_same_v<F, RectRef>) {
      f.typeName = "rectangle";
      f.isReference = true;
      f.requiresRect = true;
      f.setReference = [member](Component& c, DisplayObject* o) { static_cast<T&>(c).*member = RectRef(o); };
    } else if constexpr (IsComponentRef<F>::value) {
      using C = typename IsComponentRef<F>::Type;
      f.typeName = typeNameOf<C>();
      f.isReference = true;
      f.requiredComponent = typeNameOf<C>();
      f.setReference = [member](Component& c, DisplayObject* o) { static_cast<T&>(c).*member = componentOn<C>(o); };
    } else if constexpr (IsComponentList<F>::value) {
      using C = typename IsComponentList<F>::Type;
      f.typeName = "list of " + typeNameOf<C>();
      f.isReferenceList = true;
      f.requiredComponent = typeNameOf<C>();
      f.setReferences = [member](Component& c, const std::vector<DisplayObject*>& objects) {
        F list;
        for (DisplayObject* o : objects) list.push_back(componentOn<C>(o));
        static_cast<T&>(c).*member = std::move(list);
      };
    } else {
      f.typeName = std::string(ValueTraits<F>::name);
      f.check = [](std::string_view text) { return ValueTraits<F>::parse(text).has_value(); };
      f.setText = [member](Component& c, std::string_view text) {
        auto v = ValueTraits<F>::parse(text);
        if (!v) return false;
        static_cast<T&>(c).*member = *v;
        return true;
      };
    }
    type_.fields[name] = std::move(f);
    last_ = name;
    return *this;
  }

  // A field of a plain form whose value must also pass accepts; condition says what it asks
  // ("other than 0"). The component's own code should test its value with the same function.
  template <class F>
  ComponentTypeBuilder& field(const std::string& name, F T::*member, bool (*accepts)(F), std::string condition) {
    field(name, member);
    ComponentType::Field& f = type_.fields[name];
    f.condition = std::move(condition);
    f.check = [accepts](std::string_view text) {
      auto v = ValueTraits<F>::parse(text);
      return v.has_value() && accepts(*v);
    };
    f.setText = [member, accepts](Component& c, std::string_view text) {
      auto v = ValueTraits<F>::parse(text);
      if (!v || !accepts(*v)) return false;
      static_cast<T&>(c).*member = *v;
      return true;
    };
    return *this;
  }

  // A resource of the store, given by its path; load gives none for a missing one.
  template <class F>
  ComponentTypeBuilder& resource(const std::string& name, F T::*member, ResourceKind kind,
                                 F (*load)(const ResourceStore&, std::string_view)) {
    ComponentType::Field f;
    f.typeName = std::string(kindName(kind));
    f.resourceKind = kind;
    f.setResource = [member, load](Component& c, const ResourceStore& store, std::string_view path) {
      F value = load(store, path);
      const bool found = static_cast<bool>(value);
      static_cast<T&>(c).*member = std::move(value);
      return found;
    };
    // Not kept as its path: shown as nothing.
    f.get = [](const Component&) { return Value{}; };
    type_.fields[name] = std::move(f);
    last_ = name;
    return *this;
  }

  // The field defined last must be given wherever the component is.
  ComponentTypeBuilder& required() {
    type_.fields.at(last_).required = true;
    return *this;
  }
  // The list field defined last needs at least count objects.
  ComponentTypeBuilder& atLeast(std::size_t count) {
    type_.fields.at(last_).minCount = count;
    return *this;
  }

  // A field that tools read and stage files may not set: state the component keeps itself.
  template <class F>
  ComponentTypeBuilder& shown(const std::string& name, F T::*member) {
    ComponentType::Field f;
    if constexpr (std::is_same_v<F, ObjectRef>) f.typeName = "object";
    else f.typeName = std::string(ValueTraits<F>::name);
    f.settable = false;
    f.get = [member](const Component& c) { return toValue(static_cast<const T&>(c).*member); };
    type_.fields[name] = std::move(f);
    return *this;
  }

  // A value that tools read and stage files may not set, worked out by the component: getter
  // takes the component and returns what Value holds.
  template <class G>
  ComponentTypeBuilder& shown(const std::string& name, std::string typeName, G getter) {
    ComponentType::Field f;
    f.typeName = std::move(typeName);
    f.settable = false;
    f.get = [getter](const Component& c) { return Value(getter(static_cast<const T&>(c))); };
    type_.fields[name] = std::move(f);
    return *this;
  }

  ComponentTypeBuilder& operation(const std::string& name, void (T::*op)()) {
    ComponentType::Operation o;
    o.call = [op](Component& c, const Value&) {
      (static_cast<T&>(c).*op)();
      return true;
    };
    type_.operations[name] = std::move(o);
    return *this;
  }

  template <class A>
  ComponentTypeBuilder& operation(const std::string& name, void (T::*op)(A)) {
    using Arg = std::decay_t<A>;
    ComponentType::Operation o;
    o.argumentType = std::string(ValueTraits<Arg>::name);
    o.call = [op](Component& c, const Value& v) {
      auto a = valueAs<Arg>(v);
      if (!a) return false;
      (static_cast<T&>(c).*op)(*a);
      return true;
    };
    o.parseArgument = [](std::string_view text) -> std::optional<Value> {
      auto a = ValueTraits<Arg>::parse(text);
      if (!a) return std::nullopt;
      return Value(*a);
    };
    type_.operations[name] = std::move(o);
    return *this;
  }

  template <class... Args>
  ComponentTypeBuilder& event(const std::string& name, Signal<Args...> T::*member) {
    static_assert(sizeof...(Args) <= 1, "a bindable event carries at most one value");
    ComponentType::Event e;
    if constexpr (sizeof...(Args) == 1) e.valueType = std::string(ValueTraits<std::decay_t<Args>...>::name);
    e.listen = [member](Component& c, std::function<void(const Value&)> fn) {
      (static_cast<T&>(c).*member).addFileListener([fn](Args... args) {
        if constexpr (sizeof...(Args) == 0) fn(Value{});
        else fn(Value(args...));
      });
    };
    type_.events[name] = std::move(e);
    return *this;
  }

 private:
  template <class C>
  static Weak<C> componentOn(DisplayObject* o) {
    return o != nullptr ? Weak<C>(o->tryGet<C>()) : Weak<C>();
  }

  ComponentType& type_;
  std::string last_;
};

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::define(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  ComponentType& t = types_[name];
  t.name = name;
  t.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  return ComponentTypeBuilder<T>(t);
}

}  // namespace engine
