#pragma once

/// The stores a build can be made for.
enum class Stores { GooglePlayStore = 0, APPGallery = 1, AppAmazon = 2, Apple = 3 };
