/*
 * Carries store requests to a Java class over JNI and turns the Java product objects that come
 * back into native records. Requests go out as static calls; downloadProducts and makePurchase
 * only start work, whose result arrives later through the native callbacks, which look up the
 * delegate kept here. getProducts instead reads the host's list on the spot and hands new records
 * to the caller. Java exceptions met while reading products are cleared as they occur, so a bad
 * getter costs one text and not the whole list.
 */
#include "economy/Iap.h"

#include "economy/IapProduct.h"
#include "platform/HostCall.h"
#include "stage/base/Log.h"
#include "stage/jni/JniHelper.h"

namespace {

const char* kTag = "Iap C++";
const char* kClass = "com/vantor/iap/Iap";

// Borrowed, not owned. It has no lock: the host callbacks read it inside their main-thread tasks,
// so it should be changed on that thread too.
Iap::IapDelegate* sDelegate = nullptr;

// Clears a Java exception thrown by the last call; true when there was one.
bool clearedException(JNIEnv* env)
{
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// One text getter of a host product object; "" when it is missing, throws or answers null.
std::string callGetter(JNIEnv* env, jobject object, jclass cls, const char* name)
{
    jmethodID method = env->GetMethodID(cls, name, "()Ljava/lang/String;");
    // A failed lookup returns null and leaves a NoSuchMethodError pending, which has to be cleared
    // before the next getter is looked up.
    if (!method) {
        env->ExceptionClear();
        return {};
    }
    stage::jni::LocalRef text(env, env->CallObjectMethod(object, method));
    if (clearedException(env)) {
        stage::logInfo(kTag, "%s() of a product threw; read as empty", name);
        return {};
    }
    if (!text) {
        stage::logInfo(kTag, "%s() of a product answered null; read as empty", name);
    }
    return stage::jni::toUtf8(env, static_cast<jstring>(text.get()));
}

// The getters are looked up on the object's own class, so no Java product class is named here. The
// five arguments share one type, so a swapped order would still compile. A price text of "1990000"
// becomes 1.99. The caller owns the record.
IapProduct* readProduct(JNIEnv* env, jobject element)
{
    stage::jni::LocalRef cls(env, env->GetObjectClass(element));
    auto c = static_cast<jclass>(cls.get());
    std::string price = callGetter(env, element, c, "getPrice");
    std::string title = callGetter(env, element, c, "getTitle");
    std::string currency = callGetter(env, element, c, "getCurrency");
    std::string id = callGetter(env, element, c, "getProductId");
    std::string description = callGetter(env, element, c, "getDescription");
    return create_iapproduct(price.c_str(), title.c_str(), currency.c_str(), id.c_str(), description.c_str());
}

// Null elements are skipped, which can make the result shorter than the Java list. A get() that
// throws ends the loop but keeps the products read so far.
std::vector<IapProduct*> readProductList(JNIEnv* env, jobject list)
{
    std::vector<IapProduct*> products;
    if (!list) {
        return products;
    }
    stage::jni::LocalRef listClass(env, env->GetObjectClass(list));
    auto c = static_cast<jclass>(listClass.get());
    jmethodID size = env->GetMethodID(c, "size", "()I");
    // Looked up only when size() was found, because a JNI lookup must not run while an exception
    // is pending.
    jmethodID get = size ? env->GetMethodID(c, "get", "(I)Ljava/lang/Object;") : nullptr;
    if (!get) {
        env->ExceptionClear();
        stage::logInfo(kTag, "getProducts() answered something that is not a list");
        return products;
    }
    jint count = env->CallIntMethod(list, size);
    if (clearedException(env)) {
        return products;
    }
    for (jint i = 0; i < count; ++i) {
        stage::jni::LocalRef element(env, env->CallObjectMethod(list, get, i));
        if (clearedException(env)) {
            break;
        }
        if (element) {
            products.push_back(readProduct(env, element.get()));
        }
    }
    return products;
}

} // namespace

void Iap::init()
{
    sDelegate = nullptr;
}

// A report already queued for the main thread finds no delegate after this and is dropped.
void Iap::release()
{
    sDelegate = nullptr;
}

void Iap::setDelegate(IapDelegate* delegate)
{
    sDelegate = delegate;
}

Iap::IapDelegate* Iap::getDelegate()
{
    return sDelegate;
}

const char* Iap::getProductId(kProductType type)
{
    return type == kProductTypeCoins ? "com.vantor.brimfrost.coins2" : nullptr;
}

bool Iap::canMakePayments()
{
    return callHostBool(kTag, kClass, "canMakePayments", "()Z");
}

void Iap::downloadProducts(std::vector<std::string> ids)
{
    if (ids.empty()) {
        return;
    }
    // The lambda captures ids by reference, so it depends on callStatic running it before
    // returning.
    stage::jni::callStatic(kTag, kClass, "downloadProducts", "([Ljava/lang/String;)V",
                           [&](JNIEnv* env, jclass cls, jmethodID method) {
                               stage::jni::LocalRef stringClass(env, env->FindClass("java/lang/String"));
                               if (!stringClass) {
                                   env->ExceptionClear();
                                   return;
                               }
                               stage::jni::LocalRef array(
                                   env, env->NewObjectArray(static_cast<jsize>(ids.size()),
                                                            static_cast<jclass>(stringClass.get()), nullptr));
                               if (!array) {
                                   env->ExceptionClear();
                                   return;
                               }
                               for (std::size_t i = 0; i < ids.size(); ++i) {
                                   stage::jni::LocalRef id(env, stage::jni::newString(env, ids[i]));
                                   env->SetObjectArrayElement(static_cast<jobjectArray>(array.get()),
                                                              static_cast<jsize>(i), id.get());
                               }
                               env->CallStaticVoidMethod(cls, method, array.get());
                           });
}

std::vector<IapProduct*> Iap::getProducts()
{
    std::vector<IapProduct*> products;
    stage::jni::callStatic(kTag, kClass, "getProducts", "()Ljava/util/ArrayList;",
                           [&](JNIEnv* env, jclass cls, jmethodID method) {
                               stage::jni::LocalRef list(env, env->CallStaticObjectMethod(cls, method));
                               // After an exception the returned reference means nothing, so the
                               // list is read only when there was none; otherwise the result stays
                               // empty.
                               if (!clearedException(env)) {
                                   products = readProductList(env, list.get());
                               }
                           });
    return products;
}

bool Iap::makePurchase(const char* productId)
{
    return callHostBool(kTag, kClass, "makePurchase", "(Ljava/lang/String;)Z", {productId});
}
