/*
 * Turns the 64-bit words of one std::mt19937_64 into uniform whole numbers, uniform doubles and
 * standard Gaussian values, derives trial seeds and picks random subsets. The engine inside a
 * Draws is its only state, and every method advances it, so the values a Draws gives depend on the
 * exact order and number of calls made on it. Gaussian reads the two ziggurat tables and calls
 * Unit on its slow paths, and ChooseWithoutReplacement draws through Below. TrialSeed and SplitMix
 * use no engine at all.
 */
#include "random_draws.h"

#include <cmath>
#include <numeric>

namespace experiments {

namespace {

// The ziggurat of Marsaglia and Tsang for 256 layers of equal area V = 4.92867323399e-3 under
// exp(-x^2 / 2), the base layer reaching to R = 3.6541528853610088 with the tail beyond it.
// ZigguratX[i] is layer i's right edge (ZigguratX[0] = V / exp(-R^2 / 2), the base's width with
// its tail folded in; ZigguratX[256] = 0) and ZigguratF[i] = exp(-ZigguratX[i]^2 / 2). They
// were worked out once from R and V and are written out here, as part of what a draw is,
// rather than worked out again with each platform's exp and log.
constexpr double ZigguratX[257] = {
    0x1.f493b78164498p+1,
    0x1.d3bb48209ad33p+1,
    0x1.b981f3878f995p+1,
    0x1.a8fdc7894718cp+1,
    0x1.9cbee014050dfp+1,
    0x1.92ee0946f3d1ap+1,
    0x1.8ab0fbfaa7412p+1,
    0x1.839030529e9c6p+1,
    0x1.7d42df4d6c5c3p+1,
    0x1.779955608fd5bp+1,
    0x1.72728f05f70d7p+1,
    0x1.6db6b8d09d896p+1,
    0x1.69540be9fdbedp+1,
    0x1.653ce7b0060dfp+1,
    0x1.61669cf86140fp+1,
    0x1.5dc8a243ac693p+1,
    0x1.5a5c08b718342p+1,
    0x1.571b1a94ad95ap+1,
    0x1.54011523a7359p+1,
    0x1.5109f53e9a131p+1,
    0x1.4e3250dcd7dccp+1,
    0x1.4b7739d6b4eccp+1,
    0x1.48d62759c383dp+1,
    0x1.464ce44a72e74p+1,
    0x1.43d98155452d1p+1,
    0x1.417a49cb9d9f6p+1,
    0x1.3f2dbaa60e871p+1,
    0x1.3cf27b316f883p+1,
    0x1.3ac7570ae7cb8p+1,
    0x1.38ab3925634a9p+1,
    0x1.369d27a339bc1p+1,
    0x1.349c405ae0606p+1,
    0x1.32a7b5e6897e9p+1,
    0x1.30becd256a217p+1,
    0x1.2ee0db1a96c02p+1,
    0x1.2d0d43196ce88p+1,
    0x1.2b4375329fd27p+1,
    0x1.2982ecd770131p+1,
    0x1.27cb2faa84bcbp+1,
    0x1.261bcc7764b62p+1,
    0x1.24745a4ac8e8bp+1,
    0x1.22d477a6fc63bp+1,
    0x1.213bc9d04beb3p+1,
    0x1.1fa9fc2e2cb18p+1,
    0x1.1e1ebfbe4a036p+1,
    0x1.1c99ca9719877p+1,
    0x1.1b1ad777f2157p+1,
    0x1.19a1a564edd5ap+1,
    0x1.182df74d203f5p+1,
    0x1.16bf93b9de06ep+1,
    0x1.1556448601f9dp+1,
    0x1.13f1d69c3fab5p+1,
    0x1.129219bbb4e64p+1,
    0x1.1136e04206156p+1,
    0x1.0fdffefa690b2p+1,
    0x1.0e8d4cf115675p+1,
    0x1.0d3ea34aa2df9p+1,
    0x1.0bf3dd1eec4f7p+1,
    0x1.0aacd7571b15ap+1,
    0x1.0969708e892d0p+1,
    0x1.082988f631e79p+1,
    0x1.06ed023a716b0p+1,
    0x1.05b3bf6ada3acp+1,
    0x1.047da4e3ee5dbp+1,
    0x1.034a983a8f2a6p+1,
    0x1.021a8028fb929p+1,
    0x1.00ed447d3903dp+1,
    0x1.ff859c118d567p+0,
    0x1.fd360d22fc6aep+0,
    0x1.faebb187101b4p+0,
    0x1.f8a6604897644p+0,
    0x1.f665f20c8dff6p+0,
    0x1.f42a40fb72bc7p+0,
    0x1.f1f328ac23146p+0,
    0x1.efc086101ca9bp+0,
    0x1.ed923761084f7p+0,
    0x1.eb681c0f74c90p+0,
    0x1.e94214b2a9c5cp+0,
    0x1.e72002f97db41p+0,
    0x1.e501c99c1ae6fp+0,
    0x1.e2e74c4ea23a7p+0,
    0x1.e0d06fb49ae98p+0,
    0x1.debd195520a7ep+0,
    0x1.dcad2f8fc2520p+0,
    0x1.daa0999204a4dp+0,
    0x1.d8973f4d7d74dp+0,
    0x1.d691096e7cc94p+0,
    0x1.d48de1533a181p+0,
    0x1.d28db1037ca23p+0,
    0x1.d0906328b6a39p+0,
    0x1.ce95e3068bacap+0,
    0x1.cc9e1c73bb0eap+0,
    0x1.caa8fbd367ccdp+0,
    0x1.c8b66e0eb8000p+0,
    0x1.c6c6608ec60b5p+0,
    0x1.c4d8c136de693p+0,
    0x1.c2ed7e5f05369p+0,
    0x1.c10486cebefa2p+0,
    0x1.bf1dc9b81874ap+0,
    0x1.bd3936b2e992ep+0,
    0x1.bb56bdb84fdbep+0,
    0x1.b9764f1e5cf51p+0,
    0x1.b797db93f6101p+0,
    0x1.b5bb541ce14a1p+0,
    0x1.b3e0aa0dfe361p+0,
    0x1.b207cf09a6f7ep+0,
    0x1.b030b4fc37800p+0,
    0x1.ae5b4e18b89dep+0,
    0x1.ac878cd5acc36p+0,
    0x1.aab563e9fc731p+0,
    0x1.a8e4c64a00726p+0,
    0x1.a715a724a7f4dp+0,
    0x1.a547f9e0b90efp+0,
    0x1.a37bb21a29d81p+0,
    0x1.a1b0c39f90b75p+0,
    0x1.9fe7226faa6eap+0,
    0x1.9e1ec2b6f486dp+0,
    0x1.9c5798cd5ad43p+0,
    0x1.9a919933f6d92p+0,
    0x1.98ccb892dfdbfp+0,
    0x1.9708ebb70a936p+0,
    0x1.954627903758cp+0,
    0x1.9384612eeddb8p+0,
    0x1.91c38dc2855bcp+0,
    0x1.9003a297387bcp+0,
    0x1.8e44951443c0ap+0,
    0x1.8c865aba0de35p+0,
    0x1.8ac8e92059192p+0,
    0x1.890c35f47c831p+0,
    0x1.875036f7a4f7ep+0,
    0x1.8594e1fd1c628p+0,
    0x1.83da2ce896f32p+0,
    0x1.82200dac85645p+0,
    0x1.80667a486b99ep+0,
    0x1.7ead68c73ae15p+0,
    0x1.7cf4cf3daf1d9p+0,
    0x1.7b3ca3c8ae294p+0,
    0x1.7984dc8ba8bcbp+0,
    0x1.77cd6faefc22dp+0,
    0x1.7616535e540adp+0,
    0x1.745f7dc70bc13p+0,
    0x1.72a8e5168e1a6p+0,
    0x1.70f27f78b3573p+0,
    0x1.6f3c43161c483p+0,
    0x1.6d86261289f28p+0,
    0x1.6bd01e8b30f36p+0,
    0x1.6a1a229507dcfp+0,
    0x1.6864283b0fbf7p+0,
    0x1.66ae257c960d3p+0,
    0x1.64f8104b6f00cp+0,
    0x1.6341de8a27a41p+0,
    0x1.618b860a2e8ffp+0,
    0x1.5fd4fc89f270fp+0,
    0x1.5e1e37b2f5545p+0,
    0x1.5c672d17d3b48p+0,
    0x1.5aafd2323e2fbp+0,
    0x1.58f81c60e4c4cp+0,
    0x1.574000e552644p+0,
    0x1.558774e1b7925p+0,
    0x1.53ce6d56a2c3dp+0,
    0x1.5214df20a50d8p+0,
    0x1.505abef5e1a6dp+0,
    0x1.4ea0016386a9cp+0,
    0x1.4ce49acb2d5fdp+0,
    0x1.4b287f6020506p+0,
    0x1.496ba3248525ep+0,
    0x1.47adf9e6685eap+0,
    0x1.45ef773ca8993p+0,
    0x1.44300e83bf25ap+0,
    0x1.426fb2da63591p+0,
    0x1.40ae571e05f24p+0,
    0x1.3eebede721aacp+0,
    0x1.3d2869855dd80p+0,
    0x1.3b63bbfb7fc17p+0,
    0x1.399dd6fb270e9p+0,
    0x1.37d6abe05165dp+0,
    0x1.360e2baca1034p+0,
    0x1.3444470261b6ap+0,
    0x1.3278ee1f4755fp+0,
    0x1.30ac10d6e0469p+0,
    0x1.2edd9e8cb647fp+0,
    0x1.2d0d862e172a1p+0,
    0x1.2b3bb62b7e880p+0,
    0x1.29681c7199017p+0,
    0x1.2792a661d8bcdp+0,
    0x1.25bb40ca92399p+0,
    0x1.23e1d7de97a07p+0,
    0x1.2206572c47d17p+0,
    0x1.2028a99405610p+0,
    0x1.1e48b93e088dcp+0,
    0x1.1c666f8f7deb3p+0,
    0x1.1a81b51ee20a3p+0,
    0x1.189a71a788c7ep+0,
    0x1.16b08bfc3d191p+0,
    0x1.14c3e9f8e41d8p+0,
    0x1.12d470730bf74p+0,
    0x1.10e203294c4bdp+0,
    0x1.0eec84b15b64dp+0,
    0x1.0cf3d664b796dp+0,
    0x1.0af7d84bc0d06p+0,
    0x1.08f8690719efdp+0,
    0x1.06f565b7249f9p+0,
    0x1.04eea9e164ed4p+0,
    0x1.02e40f5393759p+0,
    0x1.00d56e041db89p+0,
    0x1.fd8537df97991p-1,
    0x1.f956d9e87202bp-1,
    0x1.f51f654d83c88p-1,
    0x1.f0de784efa595p-1,
    0x1.ec93abdf8c395p-1,
    0x1.e83e93379ad08p-1,
    0x1.e3debb5d2292dp-1,
    0x1.df73aa9f0ae8dp-1,
    0x1.dafce0022edeep-1,
    0x1.d679d29e3510dp-1,
    0x1.d1e9f0e7fe5f7p-1,
    0x1.cd4c9fe7151cap-1,
    0x1.c8a13a531630bp-1,
    0x1.c3e70f95872e0p-1,
    0x1.bf1d62abea23bp-1,
    0x1.ba4368e51bb30p-1,
    0x1.b5584874191dap-1,
    0x1.b05b16d127fd5p-1,
    0x1.ab4ad6e0f24bap-1,
    0x1.a62676d76d6f5p-1,
    0x1.a0eccdca3ab98p-1,
    0x1.9b9c98e37c43bp-1,
    0x1.96347822b1818p-1,
    0x1.90b2ea94dc2a8p-1,
    0x1.8b1649e7a632cp-1,
    0x1.855cc5341f023p-1,
    0x1.7f845ad45d397p-1,
    0x1.798ad10b200f0p-1,
    0x1.736dad345c6b6p-1,
    0x1.6d2a291feca73p-1,
    0x1.66bd261a2377ep-1,
    0x1.60231cfd82f9bp-1,
    0x1.59580a70673c9p-1,
    0x1.5257562196c1cp-1,
    0x1.4b1bb363c898dp-1,
    0x1.439ef8dfe170ap-1,
    0x1.3bd9ec1a11c06p-1,
    0x1.33c3fc055e9edp-1,
    0x1.2b52e38621b30p-1,
    0x1.227a28f78456ap-1,
    0x1.192a6973f450ap-1,
    0x1.0f5053b004b4ep-1,
    0x1.04d32278c832ep-1,
    0x1.f32482d4807a6p-2,
    0x1.dac2f5a6f3120p-2,
    0x1.c004d2f328d93p-2,
    0x1.a230c2e46389ep-2,
    0x1.801fce827fac5p-2,
    0x1.57cb9383ae550p-2,
    0x1.250af3c200a69p-2,
    0x1.b8d0be3d69918p-3,
    0.0,
};
// Rises as i grows, because ZigguratX falls, so the wedge step in Gaussian draws y between a lower
// ZigguratF[i] and a higher ZigguratF[i + 1]. Both arrays have 257 entries so that i + 1 stays in
// range for every layer 0..255.
constexpr double ZigguratF[257] = {
    0x1.f4a946f0d1e27p-12, 0x1.4a605b6b9f70fp-10, 0x1.55f9f43c1d644p-9, 0x1.08a1f03b0d9d6p-8,
    0x1.69ea8d90cf658p-8,  0x1.ce160f8ecbd47p-8,  0x1.1a5922995660bp-7, 0x1.4eb96421b129fp-7,
    0x1.841040d8df3cap-7,  0x1.ba48d274febdcp-7,  0x1.f152a4f734696p-7, 0x1.1490334606b67p-6,
    0x1.30d388daba032p-6,  0x1.4d6eaf2fbf966p-6,  0x1.6a5daf40c0f87p-6, 0x1.879d1b6011823p-6,
    0x1.a529f4e234a42p-6,  0x1.c301983cd6ea9p-6,  0x1.e121adb82f964p-6, 0x1.ff881d7191a2cp-6,
    0x1.0f1982e96be0fp-5,  0x1.1e9059f1fac92p-5,  0x1.2e27ce83e3a4fp-5, 0x1.3ddf2ce993869p-5,
    0x1.4db5d0e1174f2p-5,  0x1.5dab23cf2ff69p-5,  0x1.6dbe9b3992600p-5, 0x1.7defb77af80c9p-5,
    0x1.8e3e02a691375p-5,  0x1.9ea90f929b758p-5,  0x1.af3079038c597p-5, 0x1.bfd3e0f289491p-5,
    0x1.d092efeae600ap-5,  0x1.e16d547b2c47cp-5,  0x1.f262c2b6ce583p-5, 0x1.01b979e31226fp-4,
    0x1.0a4ed2c15d631p-4,  0x1.12f14d0f259e6p-4,  0x1.1ba0cbe97ce08p-4, 0x1.245d344dd5460p-4,
    0x1.2d266cf9b7a28p-4,  0x1.35fc5e4d989d0p-4,  0x1.3edef2326e83cp-4, 0x1.47ce1401b7223p-4,
    0x1.50c9b06fa7e17p-4,  0x1.59d1b5774bb6bp-4,  0x1.62e612485a445p-4, 0x1.6c06b7369a3e7p-4,
    0x1.753395aaa6d7fp-4,  0x1.7e6ca013f4e4dp-4,  0x1.87b1c9dbf893ep-4, 0x1.9103075a50413p-4,
    0x1.9a604dc9dc0fep-4,  0x1.a3c9933eacaf5p-4,  0x1.ad3ece9cb6128p-4, 0x1.b6bff78f34fb7p-4,
    0x1.c04d0680b802cp-4,  0x1.c9e5f493be6bdp-4,  0x1.d38abb9be0731p-4, 0x1.dd3b561776082p-4,
    0x1.e6f7bf29b1feap-4,  0x1.f0bff29528b67p-4,  0x1.fa93ecb6ba232p-4, 0x1.0239d5406be88p-3,
    0x1.072f94bb9023dp-3,  0x1.0c2b33d524dd1p-3,  0x1.112cb1da2b434p-3, 0x1.16340e5a87443p-3,
    0x1.1b4149275c58ap-3,  0x1.20546251885e5p-3,  0x1.256d5a283a9d2p-3, 0x1.2a8c3137a53a6p-3,
    0x1.2fb0e847c7863p-3,  0x1.34db805b4fafap-3,  0x1.3a0bfaae928d4p-3, 0x1.3f4258b698410p-3,
    0x1.447e9c203c9b4p-3,  0x1.49c0c6cf6238ep-3,  0x1.4f08dade376a4p-3, 0x1.5456da9c8c09dp-3,
    0x1.59aac88f3775cp-3,  0x1.5f04a76f8df6fp-3,  0x1.64647a2ae4e9cp-3, 0x1.69ca43e2250e8p-3,
    0x1.6f3607e96a72fp-3,  0x1.74a7c9c7b1751p-3,  0x1.7a1f8d3690665p-3, 0x1.7f9d5621fd650p-3,
    0x1.852128a8200b0p-3,  0x1.8aab09192e973p-3,  0x1.903afbf756425p-3, 0x1.95d105f6ae788p-3,
    0x1.9b6d2bfd36b63p-3,  0x1.a10f7322decf1p-3,  0x1.a6b7e0b1996e0p-3, 0x1.ac667a2578a1bp-3,
    0x1.b21b452cd4505p-3,  0x1.b7d647a87a72bp-3,  0x1.bd9787abe8fdep-3, 0x1.c35f0b7d91641p-3,
    0x1.c92cd99725a10p-3,  0x1.cf00f8a5eec4bp-3,  0x1.d4db6f8b2cf92p-3, 0x1.dabc455c81015p-3,
    0x1.e0a381645f35fp-3,  0x1.e6912b228c089p-3,  0x1.ec854a4ca21c2p-3, 0x1.f27fe6cea202ap-3,
    0x1.f88108cb8bb6bp-3,  0x1.fe88b89e01ed8p-3,  0x1.024b7f6c7baf9p-2, 0x1.0555f22433149p-2,
    0x1.0863b8f908b9bp-2,  0x1.0b74d88b28c36p-2,  0x1.0e8955987541ap-2, 0x1.11a134fcf6f75p-2,
    0x1.14bc7bb353ab8p-2,  0x1.17db2ed54a239p-2,  0x1.1afd539c33ea1p-2, 0x1.1e22ef618d06bp-2,
    0x1.214c079f81cf7p-2,  0x1.2478a1f182fe8p-2,  0x1.27a8c414e0385p-2, 0x1.2adc73e96934ep-2,
    0x1.2e13b77215be5p-2,  0x1.314e94d5b4bbep-2,  0x1.348d125fa283fp-2, 0x1.37cf368086b2cp-2,
    0x1.3b1507cf19c77p-2,  0x1.3e5e8d08f2cbbp-2,  0x1.41abcd135d515p-2, 0x1.44fccefc38117p-2,
    0x1.485199fadc80dp-2,  0x1.4baa35710fafep-2,  0x1.4f06a8ebfcd13p-2, 0x1.5266fc2539c94p-2,
    0x1.55cb3703d62d1p-2,  0x1.5933619d751bcp-2,  0x1.5c9f843772671p-2, 0x1.600fa74813828p-2,
    0x1.6383d377c4babp-2,  0x1.66fc11a2633afp-2,  0x1.6a786ad894727p-2, 0x1.6df8e8612b6ecp-2,
    0x1.717d93ba9cccdp-2,  0x1.7506769c81eafp-2,  0x1.78939af92c0f3p-2, 0x1.7c250aff48400p-2,
    0x1.7fbad11b949adp-2,  0x1.8354f7faa7fc5p-2,  0x1.86f38a8accdf4p-2, 0x1.8a9693fdf061cp-2,
    0x1.8e3e1fcba6703p-2,  0x1.91ea39b344260p-2,  0x1.959aedbe1183bp-2, 0x1.9950484193ad3p-2,
    0x1.9d0a55e1f0f53p-2,  0x1.a0c923947011ep-2,  0x1.a48cbea213e9ep-2, 0x1.a85534aa55844p-2,
    0x1.ac2293a5fdbd7p-2,  0x1.aff4e9ea20806p-2,  0x1.b3cc462b3b5fcp-2, 0x1.b7a8b780798d0p-2,
    0x1.bb8a4d671f4cdp-2,  0x1.bf7117c61f2dep-2,  0x1.c35d26f1db70fp-2, 0x1.c74e8bb0163b2p-2,
    0x1.cb45573c135cbp-2,  0x1.cf419b4aeea8ep-2,  0x1.d3436a102a142p-2, 0x1.d74ad6427709cp-2,
    0x1.db57f320beac8p-2,  0x1.df6ad4776cfd2p-2,  0x1.e3838ea603307p-2, 0x1.e7a236a4f5d07p-2,
    0x1.ebc6e20bdba59p-2,  0x1.eff1a717f2c62p-2,  0x1.f4229cb301990p-2, 0x1.f859da7a9a13dp-2,
    0x1.fc9778c7c5ff1p-2,  0x1.006dc85b91cdep-1,  0x1.02931e18bd539p-1, 0x1.04bbcafa69335p-1,
    0x1.06e7dccf09138p-1,  0x1.091761d99b381p-1,  0x1.0b4a68d7130b1p-1, 0x1.0d81010419aaap-1,
    0x1.0fbb3a232b228p-1,  0x1.11f924831795cp-1,  0x1.143ad105f04d3p-1, 0x1.168051286962ap-1,
    0x1.18c9b709b99bdp-1,  0x1.1b17157402fa1p-1,  0x1.1d687fe54f920p-1, 0x1.1fbe0a992f702p-1,
    0x1.2217ca9305a04p-1,  0x1.2475d5a913eccp-1,  0x1.26d8429056971p-1, 0x1.293f28e9432dbp-1,
    0x1.2baaa14d7fc57p-1,  0x1.2e1ac55eaa449p-1,  0x1.308fafd64a29fp-1, 0x1.33097c970a541p-1,
    0x1.358848bf5bd57p-1,  0x1.380c32bda6eadp-1,  0x1.3a955a6633c57p-1, 0x1.3d23e10afa266p-1,
    0x1.3fb7e9958cdc7p-1,  0x1.425198a35d3b3p-1,  0x1.44f114a49abddp-1, 0x1.479685fdfc714p-1,
    0x1.4a42172dccb23p-1,  0x1.4cf3f4f49c91ep-1,  0x1.4fac4e8213283p-1, 0x1.526b55a65eabbp-1,
    0x1.55313f08e1e03p-1,  0x1.57fe4264d0f30p-1,  0x1.5ad29acc8e01cp-1, 0x1.5dae86f4b84fep-1,
    0x1.609249880ae0ap-1,  0x1.637e2985595dfp-1,  0x1.667272a936f1ep-1, 0x1.696f75e51c96bp-1,
    0x1.6c7589e63eb25p-1,  0x1.6f850baeb0dfbp-1,  0x1.729e5f44002a7p-1, 0x1.75c1f0771708dp-1,
    0x1.78f033ca14bc9p-1,  0x1.7c29a779d0627p-1,  0x1.7f6ed4b218395p-1, 0x1.82c050f577355p-1,
    0x1.861ebfc3863d6p-1,  0x1.898ad48bb899ap-1,  0x1.8d0554fe6b8dcp-1, 0x1.908f1bd322352p-1,
    0x1.94291c21c3052p-1,  0x1.97d4657623514p-1,  0x1.9b9228d24c563p-1, 0x1.9f63bee65e399p-1,
    0x1.a34aafdf6780cp-1,  0x1.a748bd5519883p-1,  0x1.ab5fef17af9c6p-1, 0x1.af92a3f6dc413p-1,
    0x1.b3e3a8235bfdap-1,  0x1.b85653a90e040p-1,  0x1.bceeb4ee2d08dp-1, 0x1.c1b1cd9efb947p-1,
    0x1.c6a5eceaa82b8p-1,  0x1.cbd33a8a84602p-1,  0x1.d144978a24289p-1, 0x1.d70920658fa12p-1,
    0x1.dd36fa70635f9p-1,  0x1.e3f11e0296bb2p-1,  0x1.eb7545b6e5a2dp-1, 0x1.f446ac97c0265p-1,
    0x1.0000000000000p+0,
};

// An added constant, then two rounds of an xor with a right shift of itself and a multiplication
// by an odd constant modulo 2^64, then a last xor-shift. Each of these steps can be undone, so
// distinct inputs always give distinct outputs.
std::uint64_t SplitMix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

// The result is the high half of v x n, that is floor(v x n / 2^64), for the last accepted 64-bit
// v. This maps the 2^64 engine values onto 0..n-1, and the rejection below makes each of the n
// results equally likely.
std::uint64_t Draws::Below(std::uint64_t n) {
    // Lemire's method: the high half of the 128-bit product v x n, drawing again while the low
    // half falls among the 2^64 mod n values that would favour some results. No division in the
    // common case, which matters when a lesion chooses among a million connections.
    __extension__ using Wide = unsigned __int128;
    Wide product = static_cast<Wide>(engine_()) * n;
    auto low = static_cast<std::uint64_t>(product);
    // The threshold 2^64 mod n is always below n, so a low half of n or more can never be
    // rejected. In that case the costly % is skipped; the division runs only with probability n /
    // 2^64 per draw.
    if (low < n) {
        // 0 - n wraps to 2^64 - n in unsigned arithmetic, and (2^64 - n) mod n equals 2^64 mod n.
        // For n = 3, 2^64 = 4^32 leaves remainder 1, so only a low half of 0 is rejected. For a
        // power of two the threshold is 0 and no draw is ever rejected.
        const std::uint64_t threshold = (0 - n) % n; // 2^64 mod n
        while (low < threshold) {
            product = static_cast<Wide>(engine_()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

// 53 bits fill a double's significand exactly, so every result is a multiple of 2^-53 from 0 to 1
// - 2^-53, with no rounding. 1 - Unit() therefore lies in [2^-53, 1], which keeps the tail's
// logarithms finite.
double Draws::Unit() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

// A rejection loop: each pass takes a fresh engine word and returns once a point lands under the
// curve. The number of engine words and Unit calls one value uses therefore varies from call to
// call.
double Draws::Gaussian() {
    for (;;) {
        // One draw gives the layer (its low 8 bits) and a signed position across it (its top 53).
        const std::uint64_t bits = engine_();
        // Bits 0 to 7 pick the layer and bits 11 to 63 the position, so the two never share a bit.
        // Each of the 256 layers is equally likely, as each holds the same area.
        const std::size_t i = bits & 0xFF;
        // The 53 bits times 2^-52 span [0, 2), so subtracting 1 gives [-1, 1) in steps of 2^-52.
        // The sign of u becomes the sign of the value, so one table covers both halves of the
        // curve.
        const double u = static_cast<double>(bits >> 11) * 0x1.0p-52 - 1.0; // [-1, 1)
        // x runs across layer i from -ZigguratX[i] to ZigguratX[i]. For layer 0 that width
        // includes the folded-in tail, so a point there beyond ZigguratX[1] stands for the tail.
        const double x = u * ZigguratX[i];
        // Inside the layer's rectangle below the curve: most draws end here, with no exp or log.
        if (std::fabs(x) < ZigguratX[i + 1]) return x;
        if (i == 0) {
            // The tail beyond R, by Marsaglia's method; 1 - Unit() is never 0.
            for (;;) {
                // t is exponential with rate ZigguratX[1], the point where the tail starts. The
                // test below keeps t with probability exp(-t^2 / 2), since y is exponential with
                // rate 1, which gives the normal tail's distance beyond that start.
                const double t = -std::log(1.0 - Unit()) / ZigguratX[1];
                const double y = -std::log(1.0 - Unit());
                // The sign comes from u of the first word, so the tail is taken on either side.
                // The inner loop draws only fresh Unit values and never returns to the choice of
                // layer.
                if (2.0 * y >= t * t) return u < 0.0 ? -(ZigguratX[1] + t) : ZigguratX[1] + t;
            }
        }
        // The wedge between the rectangle and the curve.
        const double y = ZigguratF[i] + Unit() * (ZigguratF[i + 1] - ZigguratF[i]);
        // The point is kept when y lies under exp(-x^2 / 2) at this x. A point above the curve
        // sends the outer loop back to a new word and a new layer, not to a redraw within the same
        // layer.
        if (y < std::exp(-0.5 * x * x)) return x;
    }
}

// The seed, level and trial are folded in at separate SplitMix steps, so the result depends only
// on these three numbers and not on how many trials ran before. Each step is one-to-one, so for a
// fixed seed and level, distinct trials always get distinct seeds.
std::uint64_t TrialSeed(std::uint64_t seed, std::uint64_t level, std::uint64_t trial) {
    return SplitMix(SplitMix(SplitMix(seed) ^ level) ^ trial);
}

// The call uses at least k engine words, and more when Below rejects one. With k = 0, order ends
// empty and nothing is drawn.
void ChooseWithoutReplacement(Draws& draws, int n, int k, std::vector<int>& order) {
    order.resize(static_cast<std::size_t>(n));
    // Refilling with 0..n-1 on each call keeps an earlier call's shuffled contents out of this
    // choice; only the vector's storage is reused.
    std::iota(order.begin(), order.end(), 0);
    for (int j = 0; j < k; ++j) {
        // Step j picks uniformly among the n - j numbers not yet chosen, held at positions j..n-1,
        // and swaps it into position j. For n = 5, k = 2: Below(5) = 3 gives 3,1,2,0,4; then
        // Below(4) = 2 picks position 3 and gives 3,0,2,1,4.
        const int pick = j + static_cast<int>(draws.Below(static_cast<std::uint64_t>(n - j)));
        std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(pick)]);
    }
    // Cutting back to k keeps the picks in the order drawn (3, 0 in the example) and drops the
    // numbers that were not chosen.
    order.resize(static_cast<std::size_t>(k));
}

} // namespace experiments
