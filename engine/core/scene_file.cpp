/*
 * Turns the JSON text of a scene or template into trees of SceneObjects that belong to no scene
 * yet. Text goes through parse, which fixes whether the file is a list or one object; build and
 * check then run the same Builder and differ in whether a fault throws or is collected. The
 * Builder works in two passes: the first creates objects and components and records their ids, the
 * second sets component fields, so a reference may name something further down the file. A
 * template instance is not merged into new JSON but kept as a stack of descriptions, lowest first,
 * that the lookups read through.
 */
#include "engine/core/scene_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/class_registry.h"
#include "engine/core/error.h"
#include "engine/core/field_codecs.h"
#include "engine/core/json_text.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace engine {

using json = nlohmann::json;

// Defined here so that the header can leave the JSON library out.
struct SceneFile::Data {
    json root;
    bool single_object = false;  // a template file
};

SceneFile::SceneFile(std::unique_ptr<Data> data, std::string source)
    : data_(std::move(data)), source_(std::move(source)) {}
// Defaulted here, where Data is complete, because the unique_ptr to it cannot be destroyed from
// the header's forward declaration.
SceneFile::~SceneFile() = default;

std::shared_ptr<const SceneFile> SceneFile::read(const std::filesystem::path& file) {
    // Binary mode hands the parser the bytes as stored, without line-end translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

std::shared_ptr<const SceneFile> SceneFile::parse(std::string_view text, std::string source) {
    auto data = std::make_unique<Data>();
    data->root = parse_json(text, source);
    if (!data->root.is_object()) throw DataError(source + ": expected a JSON object at the top");
    // A file without an "objects" key counts as a single object. A misspelt {"object": [...]}
    // therefore passes here and is refused at build time as an unknown key.
    data->single_object = !data->root.contains("objects");
    if (!data->single_object && !data->root["objects"].is_array())
        throw DataError(source + ": \"objects\" must be a list");
    // The constructor is private, which rules out make_shared. The source is moved in last, since
    // the messages above still need it.
    return std::shared_ptr<const SceneFile>(new SceneFile(std::move(data), std::move(source)));
}

Value parse_value(std::string_view text) {
    // Without a source name the parser hands its message back in the result, so it is turned into
    // a DataError here.
    ParsedJson parsed = parse_json(text);
    if (!parsed.error.empty()) throw DataError("not a value: " + parsed.error);
    return json_to_value(parsed.value);
}

namespace {

// Ids live in scopes: the file's, and one of each template instance inside
// the scope it was placed in. A reference looks in its own scope first, then
// in the enclosing ones.
struct Builder : Resolver {
    // One of the descriptions an object or component is built from: its own,
    // or, for an instance, the template's with the instance's entry (placed)
    // and the overrides of enclosing instances (over) laid above it.
    struct Layer {
        // Points into JSON owned by a SceneFile, this one or a template's; that JSON must stay in
        // place until set_fields has run.
        const json* desc;
        bool placed = false;  // the entry that places an instance: names its template and may give its id
        bool over = false;    // laid over a lower layer
    };
    using Layers = std::vector<Layer>;

    // A component whose fields wait for the second pass, with the scope it was built in, since by
    // then the current scope has moved on.
    struct FieldsToSet {
        Behaviour* component;
        Layers layers;
        std::string where;
        int scope;
    };

    World& world;
    const std::string& source;
    std::vector<std::string>* errors;                          // collect instead of throwing
    std::map<std::string, SceneObject*, std::less<>> objects;  // by scoped id
    std::map<std::string, Behaviour*, std::less<>> components;
    std::vector<FieldsToSet> fields;
    // Grows by one entry per instance and is not popped, because set_fields still walks it after
    // the objects are built. With two sibling instances in the file it holds {-1, 0, 0}.
    std::vector<int> enclosing{-1};      // of each scope; scope 0 is the file's
    int scope = 0;                       // where ids being built go
    int looking_from = 0;                // where a reference being set looks first
    std::vector<std::string> expanding;  // templates being placed, innermost last
    int objects_built = 0;
    int depth = 0;            // of the object being built, counted through instances
    bool over_limit = false;  // said once; nothing more is built

    Builder(World& w, const std::string& s, std::vector<std::string>* e) : world(w), source(s), errors(e) {}

    // Id "door" in scope 2 becomes "2:door". The number ends at the first colon, so an id that
    // itself holds colons cannot clash with another scope.
    static std::string scoped(int in, const std::string& id) { return std::to_string(in) + ':' + id; }

    template <class T>
    T* look_up(const std::map<std::string, T*, std::less<>>& table, const std::string& id) const {
        // From scope 2, placed in scope 1, "door" is tried as "2:door", "1:door" and "0:door"; the
        // -1 above scope 0 ends the walk. The innermost match hides the outer ones.
        for (int in = looking_from; in >= 0; in = enclosing[static_cast<std::size_t>(in)])
            if (auto it = table.find(scoped(in, id)); it != table.end()) return it->second;
        return nullptr;
    }

    SceneObject* object(const std::string& id) override {
        // The prefix is 9 characters long, so "template:City/Building" asks the resources for
        // "City/Building".
        if (id.rfind("template:", 0) == 0) return world.resources().find(id.substr(9));
        return look_up(objects, id);
    }
    Behaviour* component(const std::string& id) override { return look_up(components, id); }

    // Returns normally when faults are collected, so a caller must itself skip whatever the fault
    // made unusable.
    void fail(const std::string& where, const std::string& what) {
        std::string line = source + ": " + where + ": " + what;
        if (!errors) throw DataError(line);
        errors->push_back(line);
    }

    void register_id(const json& desc, const std::string& where, auto* target, auto& table, int in) {
        auto it = desc.find("id");
        if (it == desc.end()) return;
        if (!it->is_string() || it->get<std::string>().empty()) return fail(where, "\"id\" must be a non-empty string");
        std::string id = scoped(in, it->get<std::string>());
        // Objects and components share one set of ids within a scope, though they sit in two
        // tables. On a duplicate the first holder keeps the id.
        if (objects.count(id) || components.count(id))
            return fail(where, "id '" + it->get<std::string>() + "' is used twice");
        table[id] = target;
    }

    // The value of a key in the uppermost layer that gives it.
    static const json* top(const Layers& layers, const char* key) {
        // Layers run from lowest to uppermost, hence the reverse walk: a template's "House" under
        // an entry's "Bakery" gives "Bakery". The type is not looked at, so a wrong value on top
        // is a fault and does not fall back to the one below.
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if (auto found = it->desc->find(key); found != it->desc->end()) return &*found;
        return nullptr;
    }

    template <class F>
    void with_vec3(const Layers& layers, const char* key, const std::string& where, F apply) {
        const json* value = top(layers, key);
        // With no layer giving the key, the transform keeps the value it was created with.
        if (!value) return;
        try {
            apply(decode_vec3(json_to_value(*value)));
        } catch (const DataError& e) {
            fail(where, std::string("\"") + key + "\": " + e.what());
        }
    }

    // The layers of each part (component or child) of an object: the lowest
    // layer's parts, each upper entry laid over the first part not yet taken
    // whose `match` key holds the same value, or added.
    std::vector<Layers> parts(const Layers& layers, const char* list, const char* match, const std::string& where) {
        std::vector<Layers> out;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            auto found = layers[i].desc->find(list);
            if (found == layers[i].desc->end()) continue;
            if (!found->is_array()) {
                fail(where, std::string("\"") + list + "\" must be a list");
                continue;
            }
            // Made anew for each layer, so a higher layer may cover a part that a lower one
            // already covered. Within one layer a part is taken once: over children Roof, Door,
            // Roof, two "Roof" entries go to the first and the third. Matching reads the part's
            // lowest description, so a child renamed by an override is still found by its earlier
            // name.
            std::vector<bool> taken(out.size(), false);
            for (const json& entry : *found) {
                std::size_t at = out.size();
                // an entry that is an instance of its own is always added
                if (i > 0 && entry.is_object() && entry.contains(match) && !entry.contains("template"))
                    for (std::size_t k = 0; k < out.size() && at == out.size(); ++k)
                        if (!taken[k] && out[k].front().desc->is_object() &&
                            out[k].front().desc->value(match, json()) == entry[match])
                            at = k;
                if (at == out.size()) {
                    // Looks at all depths because check_keys would miss some: parts nested inside
                    // an added entry start as plain lowest layers, and an entry that places a
                    // template may normally give an id.
                    if (i > 0 && holds_id(entry))
                        fail(where, std::string("an entry added to \"") + list + "\" may not hold an id");
                    out.push_back({{&entry, false, i > 0}});
                    // Marked as taken so that a later entry of this layer with the same name or
                    // class becomes another part and is not laid over this one.
                    taken.push_back(true);
                } else {
                    out[at].push_back({&entry, false, true});
                    taken[at] = true;
                }
            }
        }
        return out;
    }

    static bool holds_id(const json& j) {
        if (j.is_object() && j.contains("id")) return true;
        if (j.is_structured())
            for (const auto& e : j)
                if (holds_id(e)) return true;
        return false;
    }

    // Checks the keys of each layer: an override may give no id and name no template.
    void check_keys(const Layers& layers, const std::set<std::string, std::less<>>& keys, const std::string& where,
                    bool file_top) {
        for (const Layer& layer : layers)
            for (auto it = layer.desc->begin(); it != layer.desc->end(); ++it) {
                const std::string& key = it.key();
                // The entry that places an instance is also laid over the template, but it has to
                // name the template and may give an id, so it is exempt.
                if (layer.over && !layer.placed && (key == "id" || key == "template"))
                    fail(where, "an override may not give " + std::string(key == "id" ? "an id" : "a template"));
                else if (!keys.count(key) && !(file_top && &layer == &layers.front() && key == "generated") &&
                         !(layer.placed && key == "template"))
                    fail(where, "unknown key \"" + key + "\"");
            }
    }

    // A template file's object may say at its top how it was made.
    std::unique_ptr<SceneObject> build_object(Layers layers, const std::string& parent_path, bool file_top = false) {
        const json& desc = *layers.front().desc;
        if (!desc.is_object()) {
            fail(parent_path.empty() ? "objects" : parent_path, "expected an object description");
            return nullptr;
        }
        std::string name = "Object";
        if (const json* n = top(layers, "name")) {
            if (n->is_string())
                name = n->get<std::string>();
            else
                fail(parent_path.empty() ? "objects" : parent_path, "\"name\" must be a string");
        }
        std::string where = parent_path.empty() ? name : parent_path + "/" + name;
        // Comes before the limit check and the key check, since build_instance calls back here
        // with the template's object as lowest layer. An instance is thus counted once, and its
        // entry's keys are checked in that call.
        if (auto t = desc.find("template"); t != desc.end())
            return build_instance(std::move(layers), *t, parent_path, where);
        if (!within_limits(where)) return nullptr;
        static const std::set<std::string, std::less<>> keys = {
            "id", "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
        check_keys(layers, keys, where, file_top);

        auto object = std::make_unique<SceneObject>(world, name);
        // Uses the lowest description: for an instance that is the template's own object, whose id
        // lands in the instance's scope.
        register_id(desc, where, object.get(), objects, scope);
        if (const json* t = top(layers, "tag")) {
            if (t->is_string())
                object->set_tag(t->get<std::string>());
            else
                fail(where, "\"tag\" must be a string");
        }
        if (const json* l = top(layers, "layer")) {
            // Compared as 64 bits before narrowing, so 4294967296 is refused and not cut down to
            // layer 0.
            if (l->is_number_integer() && l->get<std::int64_t>() >= 0 && l->get<std::int64_t>() < 32)
                object->set_layer(l->get<int>());
            else
                fail(where, "\"layer\" must be a whole number from 0 to 31");
        }
        if (const json* a = top(layers, "active")) {
            if (a->is_boolean())
                object->set_active(a->get<bool>());
            else
                fail(where, "\"active\" must be true or false");
        }
        Transform& t = object->transform();
        with_vec3(layers, "position", where, [&](Vec3 v) { t.set_local_position(v); });
        with_vec3(layers, "rotation", where, [&](Vec3 v) { t.set_local_euler_angles(v); });
        with_vec3(layers, "scale", where, [&](Vec3 v) { t.set_local_scale(v); });

        for (Layers& c : parts(layers, "components", "class", where)) build_component(*object, std::move(c), where);
        // Children, instances included, sit one level below this object. If a fault throws in
        // between, the count is not restored, which does no harm because the Builder is dropped
        // with it.
        ++depth;
        for (Layers& c : parts(layers, "children", "name", where))
            if (auto child = build_object(std::move(c), where)) object->adopt_child(std::move(child));
        --depth;
        return object;
    }

    // Counts the object about to be built; past a limit, fails once, naming
    // the template being placed, and nothing more is built.
    bool within_limits(const std::string& where) {
        if (over_limit) return false;
        std::string what;
        // The 100000th object still builds and the next one fails. Depth starts at 0 for a root,
        // so levels 0 to 127 build and a child at 128 fails.
        if (++objects_built > scene_object_limit)
            what = "more than " + std::to_string(scene_object_limit) + " objects, the most a file may build";
        else if (depth >= object_depth_limit)
            what = "objects nested more than " + std::to_string(object_depth_limit) + " deep";
        else
            return true;
        over_limit = true;
        fail(where, what + (expanding.empty() ? "" : " (in template '" + expanding.back() + "')"));
        return false;
    }

    // The template's object with the instance's entry laid over it, its ids
    // in a scope of its own; the entry's id names it where it was placed.
    std::unique_ptr<SceneObject> build_instance(Layers layers, const json& path, const std::string& parent_path,
                                                const std::string& where) {
        if (!path.is_string()) {
            fail(where, "\"template\" must name a template");
            return nullptr;
        }
        const std::string name = path.get<std::string>();
        // Catches a template that places itself directly or through others, such as A placing B
        // placing A.
        if (std::find(expanding.begin(), expanding.end(), name) != expanding.end()) {
            fail(where, "template '" + name + "' is placed inside itself");
            return nullptr;
        }
        if (over_limit) return nullptr;
        // The outermost template finds the list empty, so 32 may be open at once and the 33rd
        // fails.
        if (expanding.size() >= static_cast<std::size_t>(template_depth_limit)) {
            over_limit = true;
            fail(where, "template '" + name + "' is placed more than " + std::to_string(template_depth_limit) +
                            " templates deep (in template '" + expanding.back() + "')");
            return nullptr;
        }
        const SceneFile* file = nullptr;
        try {
            // A template that cannot be loaded becomes a fault at this object's path, which lets
            // check carry on with the rest.
            file = &world.resources().file(name);
        } catch (const Error& e) {
            fail(where, e.what());
            return nullptr;
        }
        if (!file->data().single_object) {
            fail(where, "template '" + name + "' holds a list of objects, not one");
            return nullptr;
        }
        const json& entry = *layers.front().desc;
        // A stack of [entry, override] becomes [template object, entry, override]. The reference
        // to the entry stays good because it refers to the JSON, not to the layer being
        // overwritten.
        layers.front() = {&entry, true, true};
        layers.insert(layers.begin(), Layer{&file->data().root, false, false});
        const int outer = scope;
        // The first instance in a file gets scope 1 with 0 around it. Numbers are not reused, so
        // ids of sibling instances stay apart.
        enclosing.push_back(outer);
        scope = static_cast<int>(enclosing.size()) - 1;
        expanding.push_back(name);
        // Passes the parent's path, not this object's, because build_object appends the name
        // itself.
        auto object = build_object(std::move(layers), parent_path, true);
        expanding.pop_back();
        scope = outer;
        // Done after the outer scope is restored, so neighbours of the instance can refer to it by
        // this id.
        if (object) register_id(entry, where, object.get(), objects, scope);
        return object;
    }

    void build_component(SceneObject& object, Layers layers, const std::string& where) {
        const json& desc = *layers.front().desc;
        if (!desc.is_object() || !desc.contains("class") || !desc["class"].is_string())
            return fail(where, "a component needs a \"class\" name");
        std::string class_name = desc["class"].get<std::string>();
        const ClassInfo* info = ClassRegistry::global().find(class_name);
        if (!info) return fail(where, "unknown class '" + class_name + "'");
        std::string at = where + ": " + class_name;
        // Starts at 1 because the lowest description is the one that may give the id.
        for (std::size_t i = 1; i < layers.size(); ++i)
            if (layers[i].desc->contains("id")) fail(at, "a component override may not give an id");
        auto component = info->instantiate();
        // Ownership moves to the object below, while the id table and the second pass still need
        // the component.
        Behaviour* raw = component.get();
        if (const json* e = top(layers, "enabled")) {
            if (e->is_boolean())
                component->set_enabled(e->get<bool>());
            else
                fail(at, "\"enabled\" must be true or false");
        }
        register_id(desc, at, raw, components, scope);
        object.add_component(std::move(component));
        fields.push_back({raw, std::move(layers), at, scope});
    }

    // Layer by layer, so an override's value replaces the template's.
    void set_fields() {
        for (auto& f : fields) {
            looking_from = f.scope;
            const ClassInfo* info = f.component->class_info();
            // Each layer's value is really set in turn, lowest first, and the last one stays. A
            // bad value in a template is therefore a fault even where an override replaces it.
            for (const Layer& layer : f.layers)
                for (auto it = layer.desc->begin(); it != layer.desc->end(); ++it) {
                    const std::string& key = it.key();
                    // Already used by build_component, so these are not looked up as fields.
                    if (key == "class" || key == "id" || key == "enabled") continue;
                    const FieldInfo* field = info->find_field(key);
                    if (!field) {
                        fail(f.where, "unknown field '" + key + "'");
                        continue;
                    }
                    try {
                        field->set(*f.component, json_to_value(it.value()), *this);
                    } catch (const DataError& e) {
                        fail(f.where, "field '" + key + "' (" + field->type_name + "): " + e.what());
                    }
                }
        }
    }
};

}  // namespace

static std::vector<std::unique_ptr<SceneObject>> build_all(const SceneFile::Data& data, World& world,
                                                           const std::string& source,
                                                           std::vector<std::string>* errors) {
    Builder b(world, source, errors);
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (data.single_object) {
        if (auto o = b.build_object({{&data.root}}, "", true)) roots.push_back(std::move(o));
    } else {
        for (const auto& desc : data.root["objects"])
            if (auto o = b.build_object({{&desc}}, "")) roots.push_back(std::move(o));
    }
    // Must follow the whole loop, when the ids of later roots are known too, and come while the
    // roots still own the components that the Builder points to.
    b.set_fields();
    return roots;
}

std::vector<std::unique_ptr<SceneObject>> SceneFile::build(World& world) const {
    // With no error list the first fault throws, and the objects built so far are freed as the
    // stack unwinds. Each call has a fresh Builder, so one file can be built repeatedly.
    return build_all(*data_, world, source_, nullptr);
}

std::vector<std::string> SceneFile::check(World& world) const {
    std::vector<std::string> errors;
    // Really builds the objects in the given world, so the faults found are those build would
    // meet; the returned trees are destroyed at the end of this statement.
    build_all(*data_, world, source_, &errors);
    return errors;
}

}  // namespace engine
