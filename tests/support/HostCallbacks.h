/*
 * Declares, with C linkage, the functions the Java host calls into the game, names the host
 * classes, and pairs the network functions with their Java names and signatures. A test can call a
 * declared function directly, or hand the table to registerNatives with kNetwork so that Java code
 * reaches it through the VM. Each declaration must match the game's definition and its Java
 * signature, since neither C linkage nor the casts to void* check parameter types.
 */
#pragma once

// The call-backs the game exports to the host. The game declares them in no header of its own
// (nothing but the host calls them); tests that register or call them use these declarations.

#include <jni.h>

extern "C" {
// The VM calls this itself only for a library it loads, so a test process linked with the game has
// to call it by hand. By JNI's rules the result is the JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_stage_StageRenderer_nativeInit(JNIEnv* env, jclass cls, jint width, jint height);
JNIEXPORT void JNICALL Java_com_vantor_Brimfrost_BrimAdView_nativeGDPRConsentDialogClosed(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_vantor_iap_Iap_nativeProductsDownloaded(JNIEnv* env, jclass cls);
// The string comes before the number here, so its Java signature would be (Ljava/lang/String;I)V,
// the reverse of the network call-backs.
JNIEXPORT void JNICALL Java_com_vantor_iap_Iap_nativePurchaseStateUpdated(JNIEnv* env, jclass cls, jstring productId,
                                                                         jint state);
JNIEXPORT void JNICALL Java_com_vantor_ads_Everyplay_nativeOnVideoCompleted(JNIEnv* env, jclass cls, jstring text,
                                                                           jboolean skipped);
JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestLogin(JNIEnv* env, jclass cls, jint errorCode,
                                                                         jstring sData);
JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestLeaderboard(JNIEnv* env, jclass cls,
                                                                               jint errorCode, jstring sData);
// The one network call-back without a string: its table entry is (I)V, where the other four use
// (ILjava/lang/String;)V. The env and class parameters never appear in a signature.
JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativePostLeaderboard(JNIEnv* env, jclass cls, jint errorCode);
JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestChallenge(JNIEnv* env, jclass cls, jint errorCode,
                                                                             jstring sData);
JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativePostChallenge(JNIEnv* env, jclass cls, jint errorCode,
                                                                          jstring sData);
}

/// The host classes the game's bridges call.
inline constexpr const char* kIap = "com/vantor/iap/Iap";
inline constexpr const char* kEveryplay = "com/vantor/ads/Everyplay";
inline constexpr const char* kNetwork = "com/vantor/network/Network";

/// The leaderboard service's call-backs as native methods of "com/vantor/network/Network", for
/// stage::test::registerNatives.
inline const JNINativeMethod kNetworkNatives[5] = {
    {const_cast<char*>("nativeRequestLogin"), const_cast<char*>("(ILjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativeRequestLogin)},
    {const_cast<char*>("nativeRequestLeaderboard"), const_cast<char*>("(ILjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativeRequestLeaderboard)},
    {const_cast<char*>("nativePostLeaderboard"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativePostLeaderboard)},
    {const_cast<char*>("nativeRequestChallenge"), const_cast<char*>("(ILjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativeRequestChallenge)},
    {const_cast<char*>("nativePostChallenge"), const_cast<char*>("(ILjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativePostChallenge)},
};
